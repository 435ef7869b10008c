#!/usr/bin/env python3
"""Tests of the report assembler (tools/preview) and of the gallery's page checks."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gallery_check  # noqa: E402  (puts tools/preview on the path)
import preview  # noqa: E402
import report  # noqa: E402

# A small set in the shapes of the real one: an opening document that leaves its group open, a marked row piece
# with instruction text before its start marker, a marked piece with a block token, and a closing fragment.
OPENING = "{\\rtf1\\ansi\\ansicpg1250 {\\fonttbl{\\f16 Calibri;}}\r\n\\pard\\plain {\\f16 \\par }"
ROW = ("{\\rtf1\\ansi {\\f16 Dost\\'eapne identyfikatory to: <LP>\\par }\\pard {\\cf6 <SZABLONSTARTT>\\par }"
       "\\trowd\\cellx2000\\cellx6000 \\pard\\intbl <LP>.\\cell <CZYNNOSCH>\\cell \\row "
       "\\pard {\\cf6 <SZABLONSTOP>\\par }}")
SECTION = ("{\\rtf1\\ansi \\pard {\\cf6 <SZABLONSTART>\\par }{\\b <NRK>. OCENA\\par }{\\fs22 <OCENA>\\par }"
           "{\\f16\\fs16 \\par <ZAKRESIMETODA>\\par }\\pard {\\cf6 <SZABLONSTOP>\\par }}")
CLOSER = "\\pard {\\f16\\fs16 \\par }"
SOURCES = {"OPEN": OPENING, "ROW": ROW, "SECTION": SECTION, "END": CLOSER}
ROWS = {"repeat": {"columns": ["LP", "CZYNNOSCH"], "rows": [["1", "Cięcie blach"], ["2", "Spawanie {MAG}"]]},
        "pieces": ["ROW"]}


def assemble(pieces, values=None, common=None):
    sample = {"opening": "OPEN", "values": values or {}, "pieces": pieces}
    return report.assemble_sample(SOURCES, sample, common or {})


class AssemblerTest(unittest.TestCase):
    def test_text_becomes_rtf_of_code_page_1250(self):
        cases = [
            ("a{b}\\c", "a\\{b\\}\\\\c"),
            ("Łódź – Śląsk", "\\'a3\\'f3d\\'9f \\'96 \\'8cl\\'b9sk"),
            ("10 m²", "10 m\\u178?"),  # no ² in the code page: Unicode with a fallback
            ("−24 °C", "\\u8722?24 \\'b0C"),
            ("dwa\nwiersze", "dwa\\line wiersze"),
        ]
        for text, rtf in cases:
            with self.subTest(text=text):
                self.assertEqual(report.rtf_text(text), rtf)

    def test_report_is_opening_bodies_and_closing_brace(self):
        rtf = assemble([ROWS, "END"])
        self.assertTrue(rtf.startswith(OPENING))
        self.assertTrue(rtf.endswith("}"))
        self.assertEqual(report.templateset.group_depth(rtf), 0)
        self.assertNotIn("SZABLON", rtf)
        self.assertNotIn("identyfikatory", rtf)  # instruction paragraphs stay out of a report
        first, second = rtf.index("1.\\cell Ci\\'eacie blach"), rtf.index("2.\\cell Spawanie \\{MAG\\}")
        self.assertLess(first, second)
        self.assertLess(second, rtf.index(CLOSER))

    def test_row_values_win_over_report_values_over_common_ones(self):
        sources = dict(SOURCES, PIECE="\\pard <A>/<B>/<C>\\par ")
        sample = {"opening": "OPEN", "values": {"B": "raport", "C": "raport"},
                  "pieces": [{"repeat": [{"C": "wiersz"}], "pieces": ["PIECE"]}, "PIECE"]}
        rtf = report.assemble_sample(sources, sample, {"A": "wsp\\'f3lne", "B": "wsp\\'f3lne"})
        self.assertIn("wsp\\\\'f3lne/raport/wiersz", rtf)
        self.assertIn("wsp\\\\'f3lne/raport/raport", rtf)

    def test_block_token_paragraph_is_replaced_by_its_run(self):
        section = {"piece": "SECTION", "values": {"NRK": "5"},
                   "blocks": {"OCENA": [ROWS, "END"], "ZAKRESIMETODA": []}}
        rtf = assemble([section])
        self.assertNotIn("<OCENA>", rtf)
        self.assertNotIn("\\fs22 ", rtf)  # the block's paragraph goes, not only its token
        self.assertIn("{\\f16\\fs16 \\par }", rtf)  # what else the token's group held stays
        self.assertLess(rtf.index("5. OCENA"), rtf.index("Ci\\'eacie blach"))
        self.assertEqual(report.templateset.group_depth(rtf), 0)

    def test_faults_of_a_sample_are_reported(self):
        cases = [
            ("token without a value", [{"repeat": [{"LP": "1"}], "pieces": ["ROW"]}], "<CZYNNOSCH>"),
            ("unknown template", ["NOSUCH"], "no template NOSUCH"),
            ("opening pasted as a piece", ["OPEN"], "opening document"),
            ("row of the wrong length", [{"repeat": {"columns": ["LP"], "rows": [["1", "2"]]}, "pieces": ["ROW"]}],
             "2 values under 1 columns"),
            ("block token not in the piece", [{"piece": "END", "blocks": {"OCENA": []}}], "<OCENA>"),
        ]
        for label, pieces, message in cases:
            with self.subTest(label):
                with self.assertRaises(report.SampleError) as raised:
                    assemble(pieces)
                self.assertIn(message, str(raised.exception))

    def test_whole_layout_table_is_filled_with_its_reports_values(self):
        whole = "{\\rtf1\\ansi \\pard <LP>. <CZYNNOSCH> <NRTABELI> <A>\\par }"
        sources = dict(SOURCES, WHOLE=whole)
        sample = {"opening": "OPEN", "values": {"NRTABELI": "3", "A": "raport"}, "pieces": [ROWS],
                  "tables": ["WHOLE", {"table": "WHOLE", "values": {"A": "w\u0142asna"}}]}
        documents = report.table_documents(sources, sample, {"A": "wsp\u00f3lne", "LP": "9"})
        # A token that only rows give takes its first row's value; the report's own values win over common ones.
        self.assertEqual(documents, [("WHOLE", "{\\rtf1\\ansi \\pard 1. Ci\\'eacie blach 3 raport\\par }"),
                                     ("WHOLE", "{\\rtf1\\ansi \\pard 1. Ci\\'eacie blach 3 w\\'b3asna\\par }")])
        faults = [(["ROW"], "ROW is not a whole-layout document"), (["NOSUCH"], "no template NOSUCH"),
                  ([{"table": "WHOLE", "values": {}}], "WHOLE: no sample value for <A>")]
        for tables, message in faults:
            with self.subTest(message):
                with self.assertRaises(report.SampleError) as raised:
                    report.table_documents(sources, {"pieces": [ROWS], "tables": tables, "values": {"NRTABELI": "3"}},
                                           {})
                self.assertIn(message, str(raised.exception))

    def test_every_sample_report_fills_every_token_of_the_real_templates(self):
        sources = report.load_templates()
        names = report.sample_names()
        self.assertGreaterEqual(len(names), 14)
        for name in names:
            with self.subTest(name):
                sample = report.load_json(report.SAMPLES / f"{name}.json")
                rtf = report.assemble_sample(sources, sample)
                self.assertEqual(report.templateset.group_depth(rtf), 0)
                for table, rtf in report.table_documents(sources, sample):
                    self.assertEqual(report.templateset.group_depth(rtf), 0, table)
                self.assertTrue(gallery_check.row_values(sample["pieces"], sample["check"]["rows"]))


SAMPLE = {"check": {"heading": "Czynność", "rows": "CZYNNOSCH"},
          "pieces": [{"repeat": [{"CZYNNOSCH": "Cięcie blach"}, {"CZYNNOSCH": "Spawanie konstrukcji"}],
                      "pieces": ["X"]}]}


class PageCheckTest(unittest.TestCase):
    def test_pages(self):
        heading = "Lp.\nCzynność\nCzas [min]\n"
        cases = [
            ("heading repeated", ["Tytuł\n" + heading + "Cięcie blach\n", heading + "Spawanie konstrukcji\n"], []),
            ("cell text wrapped around other cells",
             ["Tytuł\n" + heading + "Cięcie\n35\nblach\n", heading + "Spawanie\n40\nkonstrukcji\n"], []),
            ("heading not repeated", ["Tytuł\n" + heading + "Cięcie blach\n", "Spawanie konstrukcji\n"],
             ["page 2 without its column heading"]),
            ("table on one page", [heading + "Cięcie blach\nSpawanie konstrukcji\n", "Koniec\n"], ["stays on page"]),
            ("one page only", [heading + "Cięcie blach\nSpawanie konstrukcji\n"], ["1 page(s)", "stays on page"]),
            ("row text before the table is not the table",
             ["Cięcie blach – opis czynności\n", heading + "Cięcie blach\nSpawanie konstrukcji\n"],
             ["stays on page"]),
            ("token left", [heading + "Cięcie blach <LP>\n", heading + "Spawanie konstrukcji\n"], ["shows '<LP>'"]),
            ("row lost", [heading + "Cięcie blach\n", heading + "Koniec\n"],
             ["not found on any page", "stays on page"]),
            ("no heading at all", ["Cięcie blach\n", "Spawanie konstrukcji\n"], ["is not shown"]),
            ("row cut by the page break",
             ["Tytuł\n" + heading + "Cięcie blach\nSpawanie\n", heading + "konstrukcji\n"],
             ["stays on page", "'Spawanie konstrukcji' is not whole"]),
            ("row cut, its tail also earlier on the page",
             ["Opis konstrukcji\n" + heading + "Cięcie blach\nSpawanie\n", heading + "konstrukcji\n"],
             ["stays on page", "'Spawanie konstrukcji' is not whole"]),
        ]
        for label, pages, expected in cases:
            with self.subTest(label):
                problems = gallery_check.check("sample", SAMPLE, pages)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)


    def test_whole_layout_table(self):
        self.assertEqual(gallery_check.check_table("table", ["TABELA 3.\n", "Spawanie\n"]), [])
        self.assertEqual(gallery_check.check_table("table", ["TABELA 3.\n", "<CZYNNOSCH> SZABLONSTARTT\n"]),
                         ["table: page 2 shows '<CZYNNOSCH>'", "table: page 2 shows 'SZABLONST'"])

    def test_groups(self):
        sample = {"check": {"heading": "Czynność", "rows": "CZYNNOSCH", "groups": "STANOWISKOH"},
                  "pieces": [{"piece": "B", "values": {"STANOWISKOH": "Spawacz MAG"}},
                             {"repeat": [{"CZYNNOSCH": "Spawanie konstrukcji"}, {"CZYNNOSCH": "Przerwy socjalne"}],
                              "pieces": ["C"]},
                             {"piece": "B", "values": {"STANOWISKOH": "Operator suwnicy"}},
                             {"repeat": [{"CZYNNOSCH": "Obsługa suwnicy"}, {"CZYNNOSCH": "Przerwy socjalne"}],
                              "pieces": ["C"]}]}
        heading = "Lp.\nCzynność\n"
        cases = [
            ("groups whole", [heading + "Spawacz MAG\nSpawanie konstrukcji\nPrzerwy socjalne\n",
                              heading + "Operator suwnicy\nObsługa suwnicy\nPrzerwy socjalne\n"], []),
            # The second page holds a row of the same text as the parted group's last one: it is not that row.
            ("group parted by the break", [heading + "Spawacz MAG\nSpawanie konstrukcji\n",
                                           heading + "Przerwy socjalne\nOperator suwnicy\nObsługa suwnicy\n"
                                           "Przerwy socjalne\n"],
             ["'Spawacz MAG' do not stand on one page"]),
        ]
        for label, pages, expected in cases:
            with self.subTest(label):
                problems = gallery_check.check("sample", sample, pages)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)


@unittest.skipIf(shutil.which("soffice") is None, "LibreOffice not installed")
class RealReaderTest(unittest.TestCase):
    """The page check on what LibreOffice prints: a long table whose heading row is not repeated fails it; one whose
    heading row is marked to repeat passes it where the reader honours the mark."""

    def test_heading_row_on_the_pages_the_reader_prints(self):
        sample = {"check": {"heading": "Czynność", "rows": "R"},
                  "pieces": [{"repeat": [{"R": f"Pomiar numer {n}"} for n in (1, 60, 120)], "pieces": []}]}
        folder = Path(tempfile.mkdtemp(prefix="gallery-check-test-"))
        try:
            files = []
            for name, marked in (("marked", True), ("unmarked", False)):
                path = folder / f"{name}.rtf"
                path.write_text(gallery_check.long_table(marked), encoding="ascii")
                files.append(path)
            shown = preview.render(files, folder)
            unmarked = gallery_check.page_texts(shown["unmarked"][0])
            self.assertGreaterEqual(len(unmarked), 3)
            problems = gallery_check.check("unmarked", sample, unmarked)
            self.assertEqual(len(problems), len(unmarked) - 1, problems)
            self.assertTrue(all("without its column heading" in p for p in problems), problems)

            marked = gallery_check.page_texts(shown["marked"][0])
            repeats = sum("Czynność" in page for page in marked) > 1
            # LibreOffice 7.4 reads \trhdr from RTF but does not repeat the row; the gallery's probe must say so,
            # and then leave the heading on later pages unchecked rather than blame the template.
            self.assertEqual(gallery_check.reader_repeats_headings(folder), repeats)
            self.assertEqual(gallery_check.check("marked", sample, marked, headings_repeat=repeats), [])
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
