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
                if "check" in sample:
                    self.assertTrue(gallery_check.row_values(sample["pieces"], sample["check"]["rows"]))


SAMPLE = {"check": {"heading": "Czynność", "rows": "CZYNNOSCH"},
          "pieces": [{"repeat": [{"CZYNNOSCH": "Cięcie blach"}, {"CZYNNOSCH": "Spawanie konstrukcji"}],
                      "pieces": ["X"]}]}


class PageCheckTest(unittest.TestCase):

    def assertProblems(self, problems, expected):
        """As many problems as expected, each holding its expected part, in order."""
        self.assertEqual(len(problems), len(expected), problems)
        for problem, part in zip(problems, expected):
            self.assertIn(part, problem)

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
                self.assertProblems(gallery_check.check("sample", SAMPLE, pages), expected)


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
                self.assertProblems(gallery_check.check("sample", sample, pages), expected)

    def test_table_rows_over_the_break(self):
        heading = "Lp.\nCzynność\n"
        sample = {"check": {"heading": "Czynność", "rows": "CZYNNOSCH"},
                  "pieces": [{"repeat": [{"CZYNNOSCH": c} for c in ("Cięcie blach", "Spawanie konstrukcji",
                                                                     "Szlifowanie spoin")], "pieces": ["X"]}]}
        one_page = {**sample, "check": {**sample["check"], "one_page": True}}
        cases = [
            ("two rows go on", sample, [heading + "Cięcie blach\n", heading + "Spawanie konstrukcji\n"
                                        "Szlifowanie spoin\n"], []),
            ("the last row alone", sample, [heading + "Cięcie blach\nSpawanie konstrukcji\n",
                                            heading + "Szlifowanie spoin\n"], ["holds only the table's last row"]),
            ("a short table on one page", one_page, ["Tytuł\n", heading + "Cięcie blach\nSpawanie konstrukcji\n"
                                                     "Szlifowanie spoin\n"], []),
            ("a short table broken", one_page, [heading + "Cięcie blach\nSpawanie konstrukcji\n",
                                                heading + "Szlifowanie spoin\nKoniec\n"],
             ["runs over pages [1, 2]", "holds only the table's last row"]),
            ("no table to follow", {"pieces": []}, ["Tytuł <LP>\n"], ["shows '<LP>'"]),
        ]
        for label, case, pages, expected in cases:
            with self.subTest(label):
                self.assertProblems(gallery_check.check("sample", case, pages), expected)

    def test_layout_of_the_pages(self):
        furniture = {"FormularzF-22/PO-05,wyd.4", "SprawozdanienrLB/1487/2026"}
        cases = [
            ("text after its heading", ["6. METODYKA POMIARÓW\nOpis metody.\n", "Dalszy opis.\n"], []),
            ("a numbered heading alone", ["Opis.\n6.2. Aparatura pomiarowa\n", "Miernik SVAN 971.\n"],
             ["page 1 ends with the heading '6.2. Aparatura pomiarowa'"]),
            ("a method's heading alone, the footer after it",
             ["Opis.\nPOBIERANIE PRÓBEK POWIETRZA\nFormularz F-22/PO-05,\nwyd. 4\n", "6.1. Pobieranie\n"],
             ["ends with the heading 'POBIERANIE PRÓBEK POWIETRZA'"]),
            ("a table's title alone", ["Opis.\nTABELA 1. Wyniki pomiarów hałasu\n", "Lp.\n"], ["'TABELA 1."]),
            ("a label alone", ["Opis.\nInformacje:\n", "Wyniki badań odnoszą się...\n"],
             ["ends with the heading 'Informacje:'"]),
            ("a cell in capitals is no heading", ["Punkt 3\nTAK\n", "Punkt 4\n"], []),
            ("the last page may end with its closing line", ["Opis.\n", "KONIEC SPRAWOZDANIA\n"], []),
            ("a blank page, header and footer only",
             ["KONIEC SPRAWOZDANIA\n", "Sprawozdanie nr\nLB/1487/2026\nFormularz F-22/PO-05, wyd. 4\n"],
             ["ends with the heading 'KONIEC SPRAWOZDANIA'", "page 2 is blank"]),
        ]
        for label, pages, expected in cases:
            with self.subTest(label):
                self.assertProblems(gallery_check.layout_problems("sample", pages, furniture), expected)

    def test_page_header_and_footer_on_every_page(self):
        values = {"NAGLOWEK2": "Sprawozdanie nr LB/1487/2026", "STOPKA1": "ul. Przemysłowa 17, 41-200 Sosnowiec"}
        both = "{\\header <NAGLOWEK1> <NAGLOWEK2>}{\\footer <STOPKA1>}"
        page = "Sprawozdanie nr\nLB/1487/2026\nTreść\nul. Przemysłowa 17, 41-200 Sosnowiec\n"
        cases = [
            ("on every page", both, [page, page], []),
            ("a break dropped the header", both, [page, "Treść\nul. Przemysłowa 17, 41-200 Sosnowiec\n"],
             ["page 2 lacks the page header"]),
            ("a break dropped the footer", both, [page, "Sprawozdanie nr LB/1487/2026\nTreść\n"],
             ["page 2 lacks the page footer"]),
            ("an opening without them", "{\\rtf1 }", ["Treść\n"], []),
        ]
        for label, opening, pages, expected in cases:
            with self.subTest(label):
                self.assertProblems(gallery_check.furniture_problems("sample", pages, opening, values), expected)

    def test_text_beyond_the_printable_width(self):
        portrait, landscape = 595.3, 841.9
        cases = [
            ("within the margins", [(portrait, [("Lp.", 70.0, 90.0), ("Wynik", 480.0, 528.0)])], []),
            ("a portrait table too wide", [(portrait, [("Lp.", 70.0, 90.0), ("Krotność", 500.0, 560.0)])],
             ["page 1 holds text beyond the printable width: Krotność"]),
            ("the same row on a landscape page", [(landscape, [("Krotność", 500.0, 560.0)])], []),
            ("text left of the margin", [(portrait, [("Lp.", 40.0, 55.0)])], ["Lp."]),
        ]
        for label, boxes, expected in cases:
            with self.subTest(label):
                self.assertProblems(gallery_check.width_problems("sample", boxes), expected)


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
