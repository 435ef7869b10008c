"""The report templates opened in a real RTF reader (LibreOffice, headless).

Every complete document must show its instruction paragraphs, its markers and its tokens, with the Polish letters
right. Opening documents never close their outermost group, so each is read the way a report is assembled from
it: followed by a body and the closing brace. A whole sample report, assembled as the host program does it, must
show its sections and its tables.
"""

import unittest

import libreoffice
import templateset as ts

SAMPLE_TEXTS = ["<TYTULSPRAWOZDANIA>", "<TEKSTSPRAWOZDANIA> <NRSPRAWOZDANIA>", "Klient:", "<NRK>. KLIENT",
                "<NRC>. CEL BADAŃ I POMIARÓW", "<NRD>. DATA WYKONANIA POMIARÓW",
                "Identyfikacja wyposażenia pomiarowego", "<WYPNAZWA>", "ZAKRES I METODA POMIARÓW", "METODA",
                "<ZAKRESTAB>", "<NRK>. OCENA WYNIKÓW BADAŃ", "Wykonanie pomiarów", "Zarządzenie dokumentem:",
                "Ostatnia strona sprawozdania:", "KONIEC  SPRAWOZDANIA"]


class TemplatesInLibreOffice(libreoffice.ReaderTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.sources = ts.read_sources()
        cls.complete = ts.complete_documents(cls.sources)
        cls.openings = [n for n, src in cls.sources.items() if ts.kind_of(src) == "opening"]
        docs = cls.write("complete", {n: cls.sources[n] for n in cls.complete})
        openings = cls.write("openings", {n: ts.opening_with_body(cls.sources, n) for n in cls.openings})
        sample = cls.write("sample", {"sample": ts.sample_report(cls.sources)})
        cls.convert(libreoffice.TEXT, docs + sample, "txt")
        cls.convert("pdf", openings, "pdf")
        cls.convert("html", sample, "html")

    def test_complete_documents_show_markers_tokens_and_polish_letters(self):
        problems = []
        for name in self.complete:
            problems += ts.shown_problems(f"{name}.rtf", self.sources[name], self.output("txt", name, "txt"))
        self.assertNoProblems(problems)

    def test_opening_documents_show_the_body_and_their_header_and_footer_tokens(self):
        problems = []
        for name in self.openings:
            shown = libreoffice.pdf_text(self.work / "pdf" / f"{name}.pdf")
            if shown is None:
                problems.append(f"{name}.rtf: the reader could not open the assembled report")
                continue
            if ts.TEST_BODY_TEXT not in shown:
                problems.append(f"{name}.rtf: the body after the opening document is not shown")
            for token in sorted(set(ts.TOKEN.findall(self.sources[name]))):
                if token not in shown:
                    problems.append(f"{name}.rtf: page header or footer token {token} not shown")
        self.assertNoProblems(problems)

    def test_sample_report_shows_its_sections_and_tables(self):
        text, html_text = self.output("txt", "sample", "txt"), self.output("html", "sample", "html")
        self.assertIsNotNone(text, "the reader could not open the sample report")
        self.assertIsNotNone(html_text, "the reader could not open the sample report")
        shown = ts.words(text)
        problems = [f"{expected!r} not shown" for expected in SAMPLE_TEXTS if ts.words(expected) not in shown]
        if ts.MARKER_LEAK in text:
            problems.append("a marker leaked into the report")
        tables = libreoffice.tables_of(html_text)
        if len(tables) < 6:
            problems.append(f"{len(tables)} tables shown, expected at least 6")
        if not any("Identyfikacja" in t and "<WYPNAZWA>" in t for t in tables):
            problems.append("the equipment table's head and rows are not one table")
        if not any("ZAKRES" in t and "<METODATAB>" in t for t in tables):
            problems.append("the scope-and-method table's head and rows are not one table")
        self.assertNoProblems(problems)


if __name__ == "__main__":
    unittest.main()
