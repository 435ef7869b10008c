"""Every template the wizard writes is put together with its neighbours in some sample report of
tools/preview/samples, as the host program assembles it: a fault where two pieces meet shows only there.

- a name of the manifest that no sample composes fails, naming the template;
- a sample that names a template the manifest lacks, or leaves a token without a value, fails, naming the sample
  and the template or token.
"""

import sys
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "preview"))
import report  # noqa: E402

MANIFEST = REPO / "deploy" / "template_manifest.txt"


def manifest_names(path=MANIFEST):
    return [line.strip() for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]


def composed(sample):
    """The template names a sample puts into its report: its opening and every piece, in blocks and repeats too, and
    the whole-layout tables it fills beside the report."""
    names = {sample.get("opening", "START")}
    names |= {entry if isinstance(entry, str) else entry["table"] for entry in sample.get("tables", [])}
    stack = list(sample.get("pieces", []))
    while stack:
        item = stack.pop()
        if isinstance(item, str):
            names.add(item)
            continue
        if "piece" in item:
            names.add(item["piece"])
        for run in item.get("blocks", {}).values():
            stack.extend(run)
        stack.extend(item.get("pieces", []) if "repeat" in item else [])
    return names


def problems(samples, sources, common, manifest):
    """What keeps the samples from composing the manifest: {sample name: sample} in, messages out."""
    found, seen, listed = [], set(), set(manifest)
    for name, sample in sorted(samples.items()):
        names = composed(sample)
        seen |= names
        for unknown in sorted(names - listed):
            found.append(f"{name}: names {unknown}, which the manifest lacks")
        try:
            report.assemble_sample(sources, sample, common)
            report.table_documents(sources, sample, common)
        except report.SampleError as error:
            found.append(f"{name}: {error}")
    found += [f"{template}: composed in no sample report" for template in manifest if template not in seen]
    return found


OPEN = "{\\rtf1\\ansi \\pard\\plain \\par "
ROW = "\\pard <LP>. <CZYNNOSCH>\\par "


class CoverageTest(unittest.TestCase):
    def test_each_fault_is_named(self):
        sources = {"OPEN": OPEN, "ROW": ROW, "SEKCJA": "\\pard <NRK>. OCENA\\par {<OCENA>\\par }",
                   "KONIEC": "\\pard \\par ", "TABELA": "{\\rtf1\\ansi \\pard <NRTABELI>. <CZYNNOSCH>\\par }"}
        row = {"repeat": [{"LP": "1", "CZYNNOSCH": "Spawanie"}], "pieces": ["ROW"]}
        section = {"piece": "SEKCJA", "values": {"NRK": "1"}, "blocks": {"OCENA": [row]}}
        table = {"table": "TABELA", "values": {"NRTABELI": "2"}}
        cases = [
            ("all composed, a row in a block too", {"a": {"opening": "OPEN", "pieces": [section], "tables": [table]},
                                                   "b": {"opening": "OPEN", "pieces": ["KONIEC"]}}, []),
            ("one never composed", {"a": {"opening": "OPEN", "pieces": [section], "tables": [table]}},
             ["KONIEC: composed in no sample"]),
            ("a whole-layout table filled beside no report", {"a": {"opening": "OPEN", "pieces": [section, "KONIEC"]}},
             ["TABELA: composed in no sample"]),
            ("a template outside the manifest",
             {"a": {"opening": "OPEN", "pieces": [section, "KONIEC", "WYBOR"], "tables": [table]}},
             ["a: names WYBOR, which the manifest lacks", "a: no template WYBOR"]),
            ("a token without a value",
             {"a": {"opening": "OPEN", "pieces": [section, "ROW", "KONIEC"], "values": {"LP": "1"}, "tables": [table]}},
             ["a: no sample value for <CZYNNOSCH>"]),
            ("a token of a whole-layout table without a value",
             {"a": {"opening": "OPEN", "pieces": [section, "KONIEC"], "tables": ["TABELA"]}},
             ["a: TABELA: no sample value for <NRTABELI>"]),
        ]
        for label, samples, expected in cases:
            with self.subTest(label):
                found = problems(samples, sources, {}, list(sources))
                self.assertEqual(len(found), len(expected), found)
                for message, part in zip(found, expected):
                    self.assertIn(part, message)

    def test_the_samples_compose_every_template_of_the_manifest(self):
        samples = {name: report.load_json(report.SAMPLES / f"{name}.json") for name in report.sample_names()}
        found = problems(samples, report.load_templates(), report.load_json(report.SAMPLES / "common.json"),
                         manifest_names())
        self.assertEqual(found, [], "\n" + "\n".join(found))


if __name__ == "__main__":
    unittest.main()
