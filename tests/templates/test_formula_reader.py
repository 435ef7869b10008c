"""The two documents with formula objects (HSROWSTEPF and HalasSrodowiskowy) in a real reader, LibreOffice.

1. Each document, and the environmental-noise report assembled from its pieces as the host does it, converts to
   .odt where each of its ten objects has become an editable formula whose content is the formula the report means.
2. Each document with every object replaced by its displayed result, as a reader without an equation editor
   shows it, converts to .odt with ten pictures of their stated size, and to PDF where each picture's text is
   drawn after the sentence that introduces it (and is missing when the pictures are left out).

The program named by INSTALATOR_FORMULAS_PROGRAM prints one line per formula: its description, a tab, its StarMath
text. The comparison of formula texts is the formula library's own (tools/equation/libreoffice_check.py).
Skipped when soffice or the poppler tools are missing.
"""

import importlib.util
import os
import re
import subprocess
import unittest
import zipfile

import libreoffice
import templateset as ts

DOCUMENTS = ("HSROWSTEPF", "HalasSrodowiskowy")
FORMULAS = 10
TWIPS_PER_UNIT = {"in": 1440.0, "cm": 1440 / 2.54, "mm": 144 / 2.54, "pt": 20.0, "pc": 240.0, "px": 15.0}


def load_normalise():
    path = ts.REPO / "tools" / "equation" / "libreoffice_check.py"
    spec = importlib.util.spec_from_file_location("formula_check", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.normalise


def replace_objects(src, keep_picture):
    out = src
    for begin, end in reversed(ts.groups(src, "{\\object")):
        picture = ts.groups(src[begin:end], "{\\pict")[0]
        kept = src[begin + picture[0]:begin + picture[1]] if keep_picture else ""
        out = out[:begin] + kept + out[end:]
    return out


def formulas_in_odt(odt):
    """The StarMath text of each formula object, in document order."""
    with zipfile.ZipFile(odt) as z:
        body = z.read("content.xml").decode("utf-8")
        texts = []
        for name in re.findall(r'<draw:object [^>]*xlink:href="\./(Object \d+)"', body):
            content = z.read(name + "/content.xml").decode("utf-8")
            found = re.search(r'<annotation encoding="StarMath 5.0">(.*?)</annotation>', content, re.S)
            text = found.group(1) if found and "<math" in content else ""
            texts.append(text.replace("&quot;", '"').replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))
        return texts


def picture_sizes(src):
    return [(int(w), int(h)) for w, h in re.findall(r"\\picwgoal(\d+)\\pichgoal(\d+)", src)]


def length_in_twips(length):
    """An ODF length such as "1.5in", "4.743cm" or "12pt", in twips."""
    match = re.fullmatch(r"([\d.]+)([a-z]+)", length)
    if not match or match.group(2) not in TWIPS_PER_UNIT:
        raise ValueError(f"unreadable length {length!r}")
    return float(match.group(1)) * TWIPS_PER_UNIT[match.group(2)]


def picture_frames(odt):
    """(width, height) in twips of each picture frame of an .odt. The reader writes lengths in the unit of the
    locale it runs in (inches, centimetres...)."""
    with zipfile.ZipFile(odt) as z:
        body = z.read("content.xml").decode("utf-8")
    frames = re.findall(r'<draw:frame [^>]*svg:width="([^"]+)" svg:height="([^"]+)"[^>]*>\s*<draw:image', body)
    return [(length_in_twips(w), length_in_twips(h)) for w, h in frames]


def segments(text, expected):
    """The text after each formula's description, up to the next description (the last one to the end)."""
    starts = []
    for description, _ in expected:
        key = re.sub(r"\s", "", description)[:40]
        at = text.find(key, starts[-1] if starts else 0)
        if at < 0:
            return None
        starts.append(at + len(re.sub(r"\s", "", description)))
    ends = [text.find(re.sub(r"\s", "", d)[:40], s) for (d, _), s in zip(expected[1:], starts)] + [len(text)]
    return [text[s:e] for s, e in zip(starts, ends)]


class FormulasInLibreOffice(libreoffice.ReaderTestCase):
    tools = ("soffice", "pdftotext")
    skip_without_tools = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        program = os.environ.get("INSTALATOR_FORMULAS_PROGRAM")
        if not program:
            raise RuntimeError("INSTALATOR_FORMULAS_PROGRAM must name the program that prints the expected formulas")
        lines = subprocess.run([program], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8").splitlines()
        cls.expected = [tuple(line.split("\t", 1)) for line in lines if line]
        cls.normalise = staticmethod(load_normalise())
        cls.sources = ts.read_sources()
        documents = {"assembled_report": ts.noise_report(cls.sources)}
        for name in DOCUMENTS:
            documents[name] = cls.sources[name]
            documents[name + "_pictures"] = replace_objects(cls.sources[name], keep_picture=True)
            documents[name + "_bare"] = replace_objects(cls.sources[name], keep_picture=False)
        paths = cls.write("in", documents)
        cls.convert("odt", paths, "out")
        cls.convert("pdf", [cls.work / "in" / f"{n}{v}.rtf" for n in DOCUMENTS for v in ("_pictures", "_bare")],
                    "out")

    def test_expected_formulas_are_all_there(self):
        self.assertEqual(len(self.expected), FORMULAS)

    def test_objects_become_editable_formulas_with_the_meant_content(self):
        for name in DOCUMENTS + ("assembled_report",):
            with self.subTest(document=name):
                odt = self.work / "out" / f"{name}.odt"
                self.assertTrue(odt.exists(), "the reader could not open it")
                found = formulas_in_odt(odt)
                self.assertEqual(len(found), len(self.expected), "editable formulas")
                problems = [f"formula {number} reads {text!r}, expected {formula!r}"
                            for number, (text, (_, formula)) in enumerate(zip(found, self.expected), 1)
                            if self.normalise(text) != self.normalise(formula)]
                self.assertNoProblems(problems)

    def test_pictures_are_shown_at_their_stated_size(self):
        for name in DOCUMENTS:
            with self.subTest(document=name):
                odt = self.work / "out" / f"{name}_pictures.odt"
                self.assertTrue(odt.exists(), "the reader could not open it")
                frames, sizes = picture_frames(odt), picture_sizes(self.sources[name])
                self.assertEqual(len(frames), len(sizes), "pictures shown")
                problems = [f"picture {n} shown {w:.0f} x {h:.0f} twips, stated {goal_w} x {goal_h}"
                            for n, ((w, h), (goal_w, goal_h)) in enumerate(zip(frames, sizes), 1)
                            if abs(w - goal_w) > 0.05 * goal_w or abs(h - goal_h) > 0.05 * goal_h]
                self.assertNoProblems(problems)

    def test_each_picture_is_drawn_after_its_sentence(self):
        for name in DOCUMENTS:
            with self.subTest(document=name):
                shown, bare = (libreoffice.pdf_text(self.work / "out" / f"{name}{v}.pdf", "-raw")
                               for v in ("_pictures", "_bare"))
                self.assertIsNotNone(shown, "the reader could not print it")
                self.assertIsNotNone(bare, "the reader could not print it")
                shown_parts = segments(re.sub(r"\s", "", shown), self.expected)
                bare_parts = segments(re.sub(r"\s", "", bare), self.expected)
                self.assertIsNotNone(shown_parts, "the sentences before the formulas are not all printed")
                self.assertIsNotNone(bare_parts, "the sentences before the formulas are not all printed")
                problems = []
                for number, ((_, formula), part, bare_part) in enumerate(zip(self.expected, shown_parts,
                                                                             bare_parts), 1):
                    left = re.sub(r"[^A-Za-z0-9]", "", self.normalise(formula.split(" = ")[0]))
                    if left not in part or len(part) <= len(bare_part):
                        problems.append(f"picture {number} is not drawn after its sentence (looked for {left!r})")
                self.assertNoProblems(problems)


class LengthsInAnyUnit(unittest.TestCase):
    def test_lengths_read_in_every_unit_the_reader_writes(self):
        for length, twips in [("1in", 1440), ("2.54cm", 1440), ("25.4mm", 1440), ("72pt", 1440), ("6pc", 1440),
                              ("96px", 1440), ("4.743cm", 2689)]:
            with self.subTest(length=length):
                self.assertAlmostEqual(length_in_twips(length), twips, delta=1)
        for bad in ("1", "cm", "1.5em", "-1in"):
            with self.subTest(length=bad):
                self.assertRaises(ValueError, length_in_twips, bad)


if __name__ == "__main__":
    unittest.main()
