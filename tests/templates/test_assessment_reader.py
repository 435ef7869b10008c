"""The method sections, the assessment pieces and the permissible values in a real RTF reader (LibreOffice).

Every complete document of these families must show its markers, tokens and Polish letters, and what its role puts
in the report: each method's heading and numbered section headings, each assessment domain's label and norms, the
permissible values. Then, as the host program does it, an assessment is assembled in each form in place of <OCENA>
in OCENAWYNIKOW (start piece, two domain pieces, closing piece) and a permissible-values table in place of
<WARTOSCIDOP> in OCENAPODSTAWAIDOP; each report must show its pieces' rows as one table (in the table form,
under the small table of the workstation and place).
"""

import re
import unittest

import libreoffice
import templateset as ts

# Method prefix, token code and the heading lines its NAGLOWEK shows.
METHODS = [
    ("CHDI", "CD", ["POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ DOZYMETRII INDYWIDUALNEJ"]),
    ("CHGT", "CG", ["POBIERANIE PRÓBEK POWIETRZA ZA POMOCĄ PRZYRZĄDÓW DO BEZPOŚREDNIEGO POMIARU STĘŻENIA GAZÓW"]),
    ("CHST", "CS", ["POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ STACJONARNĄ"]),
    ("DM", "DM", ["DRGANIA PRZENOSZONE PRZEZ KOŃCZYNY GÓRNE"]),
    ("DO", "DO", ["DRGANIA O OGÓLNYM DZIAŁANIU NA ORGANIZM CZŁOWIEKA"]),
    ("HS", "HS", ["HAŁAS"]),
    ("HW", "HW", ["HAŁAS"]),
    ("MG", "MG", ["ŚRODOWISKA CIEPLNE GORĄCE"]),
    ("MU", "MU", ["ŚRODOWISKA CIEPLNE UMIARKOWANE"]),
    ("MZ", "MZ", ["ŚRODOWISKA CIEPLNE ZIMNE"]),
    ("OE", "OE", ["OŚWIETLENIE EWAKUACYJNE"]),
    ("OS", "OS", ["OŚWIETLENIE MIEJSC PRACY"]),
    ("PD", "PD", ["POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU "
                  "METODĄ DOZYMETRII INDYWIDUALNEJ"]),
    ("PS", "PS", ["POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU "
                  "METODĄ STACJONARNĄ"]),
    ("PW", "PW", ["POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ PYŁU I WŁÓKIEN RESPIRABILNYCH W "
                  "POWIETRZU METODĄ DOZYMETRII INDYWIDUALNEJ"]),
    ("WL", "WL", ["WYDATEK ENERGETYCZNY", "szacowanie ciężkości pracy metodą tabelaryczną (Lehmanna)"]),
    ("WW", "WW", ["WYDATEK ENERGETYCZNY", "ocena ciężkości pracy"]),
]

SECTIONS = [("APARATURA", 2, "Aparatura pomiarowa"), ("WARUNKI", 3, "Informacje o warunkach badań"),
            ("PODWYKONASTWO", 4, "Podwykonawstwo oznaczeń")]

# Table-form piece, label, and norms its rows show.
DOMAINS = [
    ("OCENATABLICACH", "SUBSTANCJE CHEMICZNE", ["<NDSC>", "<NDSCHC>"]),
    ("OCENATABLICADM", "DRGANIA MIEJSCOWE", ["2,8 m/s2", "11,2 m/s2"]),
    ("OCENATABLICADO", "DRGANIA OGÓLNE", ["0,8 m/s2", "3,2 m/s2"]),
    ("OCENATABLICAHS", "HAŁAS", ["LEX,8h", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB"]),
    ("OCENATABLICAHW", "HAŁAS", ["LEX,W", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB"]),
    ("OCENATABLICAMG", "MIKROKLIMAT GORĄCY", ["<NDNWBGTOCENA>"]),
    ("OCENATABLICAMU", "MIKROKLIMAT UMIARKOWANY", ["PMV", "-0,7", "+0,7", "PPD", "10 %"]),
    ("OCENATABLICAMZ", "MIKROKLIMAT ZIMNY", ["tWC", "Do - 59"]),
    ("OCENATABLICAPL", "PYŁ", ["<NDSCA>", "<NDSRE>"]),
    ("OCENATABLICAPW", "PYŁ I WŁÓKNA", ["<NDSCAW>", "<NDSREW>"]),
    ("OCENATABLICAWE", "WYDATEK ENERGETYCZNY", []),
]
HEADS = ["Wskaźnik oceny", "Norma", "Narażenie zawodowe", "Krotność normy"]

PERMISSIBLE = {
    "NDSCHEMIANAG": ["Czynnik", "Wartość dopuszczalna [mg/m3]", "NDS", "NDSCh", "NDSP"],
    "NDSPYLNAG": ["Frakcja wdychalna", "Frakcja respirabilna"],
    "NDSWLONAG": ["Frakcja wdychalna [mg/m3]", "Włókna respirabilne [wł./cm3]"],
    "NDSOSWIETLENIEPKT": ["<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = "
                          "<ESREKSPLOATACYJNE> lx, wymagana minimalna równomierność oświetlenia <REKSPLOATACYJNA>."],
    "NDSDRGANIAMI": ["2,8 m/s2", "11,2 m/s2", "2,5 m/s2"],
    "NDSDRGANIAOG": ["0,8 m/s2", "3,2 m/s2", "0,5 m/s2"],
    "NDSHALSA": ["LEX,8h", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB", "80 dB"],
    "NDSMIKUM": ["PN-EN ISO 7730:2006", "-0,7 < PMV < +0,7", "18 °C", "14 °C"],
    "NDSOSWAW": ["PN-EN 1838:2013", "1 lx", "0,5 lx", "15 lx"],
    "NDSWYDATEK": ["Ciężkość pracy", "Mężczyźni [kJ]", "Kobiety [kcal]", "Średnio ciężka"],
}


def expected_texts():
    """What each document of these families must show, by file name."""
    expected = {}
    for prefix, code, heading in METHODS:
        expected[prefix + "NAGLOWEK"] = heading
        expected[prefix + "METODA"] = [f"<NR1{code}>. ", f"<{code}OPISTEXT>"]
        for section, number, title in SECTIONS:
            expected[prefix + section] = [f"<NR{number}{code}>. {title}"]
    for piece, label, norms in DOMAINS:
        expected[piece] = [label] + norms
    expected["OCENATABLICASTAN"] = ["<STANOCENA>", "<POMOCENA>"] + HEADS
    expected["OCENATABLICA"] = HEADS + [label for _, label, _ in DOMAINS]
    expected["OCENATABWYH"] = ["Hałas - poziom ekspozycji zawodowej pracownika wynosi:", "85 dB"]
    expected.update(PERMISSIBLE)
    return expected


def in_family(name):
    methods = tuple(prefix for prefix, _, _ in METHODS)
    sections = ("NAGLOWEK", "METODA", "APARATURA", "WARUNKI", "PODWYKONASTWO")
    is_method = any(name == p + s for p in methods for s in sections)
    return is_method or name.startswith("OCENATAB") or name.startswith("NDS")


# Assembled in templateset.BLOCKS: texts shown anywhere, texts of the first and last pieces that must stand in one
# table, and the least number of rows of that table.
SAMPLES = {
    "assessment_text": (["<STANOCENA> - <POMOCENA>", "Hałas - poziom ekspozycji zawodowej pracownika wynosi:",
                         "<WSKAZNIKRUOCENA> <NIEPEWNOSCRUAOCENA>", "Pył (<RODZAJOCENAP>)", "<KROTNOSCREOCENA>"],
                        ["<STANOCENA> - <POMOCENA>", "Hałas - poziom", "Pył (<RODZAJOCENAP>)"], 3),
    "assessment_table": (HEADS + ["HAŁAS", "LEX,8h", "85 dB", "<WSKAZNIKRUOCENA> <NIEPEWNOSCRUAOCENA>",
                                  "<KROTNOSCRUOCENA>", "PYŁ", "<RODZAJOCENAP>", "<NDSRE> mg/m3"],
                         # The workstation and place stand in a small table above: the column headings open the
                         # table of the rows, so that Word repeats them on a new page.
                         ["Wskaźnik oceny", "HAŁAS", "<KROTNOSCPIOCENA>", "PYŁ", "<KROTNOSCREOCENA>"], 9),
    "permissible_chemical": (["Warunki pracy uznaje się za bezpieczne", "Czynnik", "Wartość dopuszczalna [mg/m3]",
                              "NDSCh", "<CZYNNIK>", "<NDSCH>"],
                             ["Czynnik", "Wartość dopuszczalna", "NDSP", "<CZYNNIK>", "<NDSP>"], 4),
}
FAMILY_SIZE = 130


class AssessmentInLibreOffice(libreoffice.ReaderTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        docs = cls.write_family(in_family)
        samples = cls.write("samples", {name: ts.block_report(cls.sources, *ts.BLOCKS[name]) for name in SAMPLES})
        cls.convert(libreoffice.TEXT, docs + samples, "txt")
        cls.convert("html", samples, "html")

    def test_all_documents_of_the_families_are_read(self):
        self.assertEqual(len(self.family), FAMILY_SIZE)

    def test_complete_documents_show_what_their_role_puts_in_the_report(self):
        expected = expected_texts()
        problems = []
        for name in self.complete:
            text = self.output("txt", name, "txt")
            problems += ts.shown_problems(f"{name}.rtf", self.sources[name], text)
            if text is not None:
                shown = ts.words(text)
                problems += [f"{name}.rtf: {want!r} not shown" for want in expected.get(name, [])
                             if ts.words(want) not in shown]
        self.assertNoProblems(problems)

    def test_assembled_pieces_show_as_one_table(self):
        for name, (shows, one_table, rows) in SAMPLES.items():
            with self.subTest(report=name):
                self.assertNoProblems(sample_problems(self.output("txt", name, "txt"),
                                                      self.output("html", name, "html"), shows, one_table, rows))


def sample_problems(text, html_text, shows, one_table, rows):
    if text is None or html_text is None:
        return ["the reader could not open the assembled report"]
    shown = ts.words(text)
    problems = [f"{expected!r} not shown" for expected in shows if ts.words(expected) not in shown]
    if ts.MARKER_LEAK in text:
        problems.append("a marker leaked into the report")
    # The pieces' rows must join into one table, with the texts of the first and the last pieces in it.
    table, found = libreoffice.table_holding(html_text, one_table)
    if table is None:
        tables = len(re.findall(r"<table", html_text))
        return problems + [f"the pieces' rows are not shown as one table ({tables} tables)"]
    if found < rows:
        problems.append(f"{found} rows shown, expected at least {rows}")
    return problems


if __name__ == "__main__":
    unittest.main()
