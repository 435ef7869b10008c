"""The results-table templates in a real RTF reader (LibreOffice, headless).

Every complete document of the results-table families (TAB pieces, Tabela2 and Tabela3 pieces, whole tables) must
show its markers, tokens and Polish letters; each whole table shows its results as one table. Results tables
assembled as the host program assembles them (templateset.RESULTS_TABLES) must each show one table holding its
heading, its column headings and the rows' tokens, with the assessment after it, not inside.
"""

import unittest

import libreoffice
import templateset as ts

TAB_PREFIXES = ("CHEMDO", "CHEMGT", "CHEMST", "DRGMI", "DRGOG", "HALAS", "HALASW", "MIKGO", "MIKUM", "MIKZI", "OSW",
                "OSWEW", "PYLCADO", "PYLCAST", "PYLDO", "PYLST", "PYLWL", "WEMT", "WEMW")
FAMILY_SIZE = 215


def in_family(name):
    return any(name.startswith(p + "TAB") for p in TAB_PREFIXES) or "Tabela" in name


# For each table of templateset.RESULTS_TABLES: texts that must all stand in one table (its heading, column
# headings and tokens of the first and last rows), texts shown anywhere, and the least number of rows of that table.
SAMPLES = {
    "noise": (["BADANE CZYNNOŚCI ZAWODOWE", "Lp.", "Czynność", "LAeq,Te [dB]", "<LP>", "<CZYNNOSCH>", "<TEH>",
               "<WRH>", "<WMH>", "<WPH>", "<WUDH>"],
              ["TABELA <NRTABELI>. Wyniki pomiarów hałasu na stanowisku pracy.", "Klient:", "<KLIENTNAZWAH>",
               "Strategia 1 – Pomiary z podziałem na czynności", "CHARAKTERYSTYKA WIDMOWA", "<WI8K>",
               "OCENA NARAŻENIA ZAWODOWEGO", "<<<TabPodstawa>>>", "<LEX8> <ULEX8>", "OBJAŚNIENIA:", "<WSPROZH>",
               "WARUNKI METROLOGICZNE PODCZAS BADAŃ"], 4),
    "dust": (["BADANE CZYNNOŚCI ZAWODOWE", "Nr próbki", "Stężenie frakcji respirabilnej", "<OZNACZALNOSC>",
              "<CZYNNOSCH>", "<NRPROBKI>", "<STEZENIEXIC>", "<STEZENIEXIR>", "Średnia logarytmiczna Xg,i",
              "<XGIR>", "<DGIC>"],
             ["TABELA <NRTABELI>. Wyniki pomiarów stężenia frakcji wdychalnej i respirabilnej pyłu",
              "<RODZAJPYL>", "<CWR> <UCWR>", "<KNDSR>", "OPIS POMIESZCZENIA"], 14),
    "emergency_lighting": (["Punkt pomiarowy", "<STREFAOSWE>", "<LP>", "<PUNKTOE>", "<EDEOE> <UEDEOE>",
                            "<CZASSTOSOWANIA>"],
                           ["TABELA <NRTABELI>. Wyniki pomiarów awaryjnego oświetlenia ewakuacyjnego.",
                            "<RODZOPRAWY>", "<NIECZYNNECHOPR>", "OBJAŚNIENIA:", "wymagane –"], 4),
    "vibration": (["BADANE CZYNNOŚCI ZAWODOWE", "ahv [m/s2]", "<AXL>", "<AXP>", "<AVL> <UAVL>", "<TERP>"],
                  ["drgań mechanicznych działających na organizm przez kończyny górne", "<A8VL> <UA8VL>",
                   "<KA30VP>"], 3),
    "chemical_tabela3": (["BADANE CZYNNOŚCI ZAWODOWE", "Stanowisko pracy", "Nr próbki", "<STANOWISKOH>",
                          "<RODZAJPYL>", "<CZYNNOSCH>", "<NRPROBKI>", "<STEZENIEXI>", "<CW> <UCW>", "<KNDSCH2>",
                          "Dolna granica przedziału ufności DGi", "<DGI>"],
                         ["TABELA <NRTABELI>. Wyniki pomiarów stężenia czynników chemicznych", "OBJAŚNIENIA:",
                          "<WSPROZH>"], 16),
}
ASSESSMENT = "OCENA NARAŻENIA ZAWODOWEGO"


class ResultsTablesInLibreOffice(libreoffice.ReaderTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        docs = cls.write_family(in_family)
        cls.wholes = [n for n in cls.complete if ts.kind_of(cls.sources[n]) == "whole"]
        samples = cls.write("samples", {name: ts.assemble(cls.sources, "START", ts.RESULTS_TABLES[name])
                                        for name in SAMPLES})
        cls.convert(libreoffice.TEXT, docs + samples, "txt")
        cls.convert("html", [cls.work / "docs" / f"{n}.rtf" for n in cls.wholes] + samples, "html")

    def test_all_documents_of_the_families_are_read(self):
        self.assertEqual(len(self.family), FAMILY_SIZE)

    def test_complete_documents_show_markers_tokens_and_polish_letters(self):
        problems = []
        for name in self.complete:
            problems += ts.shown_problems(f"{name}.rtf", self.sources[name], self.output("txt", name, "txt"))
        self.assertNoProblems(problems)

    def test_whole_tables_show_their_results_as_one_table(self):
        problems = []
        for name in self.wholes:
            html_text = self.output("html", name, "html")
            if html_text is None:
                problems.append(f"{name}.rtf: the reader could not open it")
                continue
            src = self.sources[name]
            heading = ["Punkt pomiarowy", "<PUNKTOE>"] if "<PUNKTOE>" in src else ["BADANE CZYNNOŚCI ZAWODOWE",
                                                                                  "<CZYNNOSCH>"]
            table, found = libreoffice.table_holding(html_text, heading)
            if table is None or found < 4:
                problems.append(f"{name}.rtf: its results are not shown as one table of rows")
        self.assertNoProblems(problems)

    def test_assembled_tables_show_heading_columns_and_rows_as_one_table(self):
        for name, (one_table, shows, rows) in SAMPLES.items():
            with self.subTest(table=name):
                text, html_text = self.output("txt", name, "txt"), self.output("html", name, "html")
                self.assertIsNotNone(text, "the reader could not open the assembled table")
                self.assertIsNotNone(html_text, "the reader could not open the assembled table")
                shown = ts.words(text)
                problems = [f"{e!r} not shown" for e in shows + one_table if ts.words(e) not in shown]
                if ts.MARKER_LEAK in text:
                    problems.append("a marker leaked into the table")
                table, found = libreoffice.table_holding(html_text, one_table)
                if table is None:
                    problems.append("the heading, column headings and rows are not shown as one table")
                elif found < rows:
                    problems.append(f"{found} rows shown in the table, expected at least {rows}")
                elif ts.words(ASSESSMENT) in table:
                    problems.append("the assessment block runs into the results table")
                self.assertNoProblems(problems)


if __name__ == "__main__":
    unittest.main()
