"""The report templates read by a second real reader that shares no code with LibreOffice: the Windows rich text
control, under Wine, through tools/rtfread.

Every complete document of the set and every report assembled as the host program assembles them (the same
reports the LibreOffice checks in tests/templates read) must load, and show its markers, its tokens and its
Polish text as the source holds them. A folder of reports assembled elsewhere (the gallery's samples, say) is read
the same way when INSTALATOR_ASSEMBLED_RTF names it. The control shows the document's flow only, so what it must
show is taken from the source without its page headers, footers and properties.
"""

import os
import shutil
import sys
import unittest
from pathlib import Path

import winenv

sys.path.insert(0, str(winenv.REPO / "tests" / "templates"))
import templateset as ts  # noqa: E402  (shared with the LibreOffice checks)

RTFREAD_EXE = winenv.DRIVEN_BUILD / "tools" / "rtfread" / "rtfread.exe"
ASSEMBLED_FOLDER = os.environ.get("INSTALATOR_ASSEMBLED_RTF")

# Small documents that a sound comparison must find fault with, each with the fault it shows; and one without.
HEAD = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f16\\fswiss\\fcharset238 Calibri;}}\\f16 "
SHOWS_FAULT = {
    "sound": (HEAD + "Mo\\'bfesz edytowa\\'e6 wy\\'b3\\'b9cznie tekst mi\\'eadzy czerwonymi znacznikami\\par "
              "<SZABLONSTART>\\par <NRC>. CEL BADA\\'d1\\par <SZABLONSTOP>\\par }", None),
    "marker_in_a_line_of_text": (HEAD + "Mo\\'bfesz edytowa\\'e6 wy\\'b3\\'b9cznie tekst mi\\'eadzy czerwonymi "
                                 "znacznikami\\par <SZABLONSTART> <NRC>\\par <SZABLONSTOP>\\par }",
                                 "markers not shown on lines of their own"),
    "western_code_page": ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 "
                          "Pomiar ha\\'b3asu \\'bf\\'f3\\'b3ty\\par }", "not shown with its Polish letters"),
    "cut_short": (HEAD + "<KLIENTNAZWAH>\\par <DATABADANH>", "the control did not load it"),
    "not_rtf": ("\\pard <KLIENTNAZWAH>\\par ", "the control did not load it"),
}


def windows_path(path):
    """The path under Wine's drive Z:, which is the Unix root."""
    return "Z:" + str(path).replace("/", "\\")


class RichEditReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not RTFREAD_EXE.exists():
            raise unittest.SkipTest(f"{RTFREAD_EXE} is not built")
        cls.session = winenv.session()
        cls.work = cls.session.root / "richedit"
        shutil.rmtree(cls.work, ignore_errors=True)
        cls.sources = ts.read_sources()
        cls.complete = ts.complete_documents(cls.sources)
        cls.reports = ts.assembled_reports(cls.sources)
        cls.fixtures = {name: src for name, (src, _) in SHOWS_FAULT.items()}
        cls.assembled = sorted(Path(ASSEMBLED_FOLDER).glob("*.rtf")) if ASSEMBLED_FOLDER else []

        batch = {}  # RTF file -> text file
        for folder, documents in (("complete", {n: cls.sources[n] for n in cls.complete}),
                                  ("reports", cls.reports), ("fixtures", cls.fixtures)):
            (cls.work / folder).mkdir(parents=True)
            for name, src in documents.items():
                path = cls.work / folder / f"{name}.rtf"
                path.write_bytes(src.encode("ascii"))
                batch[path] = path.with_suffix(".txt")
        (cls.work / "assembled").mkdir()
        for path in cls.assembled:
            batch[path] = cls.work / "assembled" / f"{path.stem}.txt"

        # One Wine start for the whole batch: starting a program costs far more than reading a document.
        listing = cls.work / "list.txt"
        listing.write_text("".join(f"{windows_path(rtf)}\t{windows_path(txt)}\n" for rtf, txt in batch.items()),
                           encoding="utf-8")
        code, output = cls.session.wine(str(RTFREAD_EXE), windows_path(listing), check=False)
        if code not in (0, 1):
            raise RuntimeError(f"rtfread could not run ({code}): {output}")
        cls.failed = {}  # RTF file as rtfread names it -> why it did not load
        cls.control = "?"
        for line in output.splitlines():
            fields = line.split("\t")
            if fields[0] == "fail":
                cls.failed[fields[1]] = fields[2]
            elif fields[0] == "control":
                cls.control = fields[1]
        cls.batch = batch

    @classmethod
    def text_of(cls, rtf):
        """What the control showed of a document, or None when it did not load it."""
        if windows_path(rtf) in cls.failed or not cls.batch[rtf].exists():
            return None
        return cls.batch[rtf].read_text(encoding="utf-8")

    def problems_of(self, label, rtf, src):
        text = self.text_of(rtf)
        if text is None:
            return [f"{label}: the control did not load it ({self.failed.get(windows_path(rtf), 'no text')})"]
        # The control has no pages: it shows neither page headers and footers nor the document's properties.
        return ts.shown_problems(label, ts.without_page_furniture(src), text)

    def assertNoProblems(self, problems):
        if problems:
            self.fail(f"{len(problems)} problem(s) reading with {self.control}:\n" + "\n".join(problems))

    def test_every_complete_document_loads_with_markers_tokens_and_polish_text(self):
        problems = []
        for name in self.complete:
            problems += self.problems_of(f"{name}.rtf", self.work / "complete" / f"{name}.rtf", self.sources[name])
        self.assertNoProblems(problems)

    def test_reports_assembled_as_the_host_does_load_with_their_text(self):
        problems = []
        for name, src in self.reports.items():
            rtf = self.work / "reports" / f"{name}.rtf"
            problems += self.problems_of(name, rtf, src)
            text = self.text_of(rtf)
            if name.startswith("opening_") and text is not None and ts.TEST_BODY_TEXT not in text:
                problems.append(f"{name}: the body after the opening document is not shown")
        self.assertNoProblems(problems)

    @unittest.skipUnless(ASSEMBLED_FOLDER, "INSTALATOR_ASSEMBLED_RTF names no folder of assembled reports")
    def test_reports_of_the_assembled_folder_load_with_their_text(self):
        self.assertTrue(self.assembled, f"no .rtf files in {ASSEMBLED_FOLDER}")
        problems = []
        for path in self.assembled:
            problems += self.problems_of(path.name, path, path.read_text(encoding="ascii", errors="replace"))
        self.assertNoProblems(problems)

    def test_the_comparison_finds_what_the_control_does_not_show(self):
        for name, (src, fault) in SHOWS_FAULT.items():
            with self.subTest(fixture=name):
                problems = self.problems_of(f"{name}.rtf", self.work / "fixtures" / f"{name}.rtf", src)
                if fault is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(fault in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
