#!/usr/bin/env python3
"""Opens the method sections, the assessment pieces and the permissible values in a real RTF reader (LibreOffice).

Every complete document of these families must open and show its markers, tokens and Polish letters (the common
checks of reader_check.py) and what its role puts in the report: each method's heading and numbered section
headings, each assessment domain's label and norms, the permissible values. Then, as the host program does it, an
assessment is assembled in each form in place of <OCENA> in OCENAWYNIKOW (start piece, two domain pieces, closing
piece) and a permissible-values table in place of <WARTOSCIDOP> in OCENAPODSTAWAIDOP; each report must open and
show its pieces' rows as one table (in the table form, under the small table of the workstation and place).

usage: assessment_reader_check.py <templates folder>
"""

import re
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import reader_check as rc  # noqa: E402  (the shared reader helpers live next to this script)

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
    ("OCENATABLICAHS", "HAŁAS", ["LEX,8h", "85 dB", "LAmax", "115 dB", "LC,Peak", "135 dB"]),
    ("OCENATABLICAHW", "HAŁAS", ["LEX,W", "85 dB", "LAmax", "115 dB", "LC,Peak", "135 dB"]),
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
    "NDSOSWAW": ["PN-EN 1838:2005", "1 lx", "0,5 lx", "15 lx"],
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


words = rc.words


def replace_block(body, form, pieces):
    if form not in body:
        rc.fail(f"block token {form} not found where the pieces go")
    return body.replace(form, "\r\n".join(pieces))


def assemble(sources, section, form, pieces):
    """An opening document, one report section whose block token the pieces replace, the closing brace."""
    body = lambda name: rc.body_between_markers(sources[name])
    filled = replace_block(body(section), form, [body(p) if p in sources and "SZABLONST" in sources[p]
                                                 else sources[p] for p in pieces])
    return "\r\n".join([sources["START"], filled, "}"])


SAMPLES = {
    "assessment_text": ("OCENAWYNIKOW", "{\\fs22 <OCENA>\\par }",
                        ["OCENATABST", "OCENATABWYH", "OCENATABWYP", "OCENATABEND"],
                        ["<STANOCENA> - <POMOCENA>", "Hałas - poziom ekspozycji zawodowej pracownika wynosi:",
                         "<WSKAZNIKRUOCENA> <NIEPEWNOSCRUAOCENA>", "Pył (<RODZAJOCENAP>)", "<KROTNOSCREOCENA>"],
                        ["<STANOCENA> - <POMOCENA>", "Hałas - poziom", "Pył (<RODZAJOCENAP>)"], 3),
    "assessment_table": ("OCENAWYNIKOW", "{\\fs22 <OCENA>\\par }",
                         ["OCENATABLICASTAN", "OCENATABLICAHS", "OCENATABLICAPL", "OCENATABLICAENDSTAN"],
                         HEADS + ["HAŁAS", "LEX,8h", "85 dB", "<WSKAZNIKRUOCENA> <NIEPEWNOSCRUAOCENA>",
                                  "<KROTNOSCRUOCENA>", "PYŁ", "<RODZAJOCENAP>", "<NDSRE> mg/m3"],
                         # The workstation and place stand in a small table above: the column headings open the
                         # table of the rows, so that Word repeats them on a new page.
                         ["Wskaźnik oceny", "HAŁAS", "<KROTNOSCPIOCENA>", "PYŁ", "<KROTNOSCREOCENA>"], 9),
    "permissible_chemical": ("OCENAPODSTAWAIDOP", "{\\fs22 <WARTOSCIDOP>\\par }",
                             ["NDSCHEMIANAG", "NDSCHEMIAWI", "NDSCHEMIAWI", "NDSCHEMIAEND"],
                             ["Warunki pracy uznaje się za bezpieczne", "Czynnik", "Wartość dopuszczalna [mg/m3]",
                              "NDSCh", "<CZYNNIK>", "<NDSCH>"],
                             ["Czynnik", "Wartość dopuszczalna", "NDSP", "<CZYNNIK>", "<NDSP>"], 4),
}


def check_sample(name, text, html_text, shows, one_table, rows):
    if text is None or html_text is None:
        rc.fail(f"{name}: the reader could not open the assembled report")
        return
    shown = words(text)
    for expected in shows:
        if words(expected) not in shown:
            rc.fail(f"{name}: {expected!r} not shown")
    if "SZABLONST" in text:
        rc.fail(f"{name}: a marker leaked into the report")
    # The pieces' rows must join into one table, with the texts of the first and the last pieces in it.
    tables = rc.tables_of(html_text)
    joined = [t for t in tables if all(words(w) in words(t) for w in one_table)]
    if not joined:
        rc.fail(f"{name}: the pieces' rows are not shown as one table ({len(tables)} tables)")
        return
    found = len(re.findall(r"<tr", re.findall(r"<table.*?</table>", html_text, re.S)[tables.index(joined[0])]))
    if found < rows:
        rc.fail(f"{name}: {found} rows shown, expected at least {rows}")


def main():
    loaded = rc.family_sources("assessment_reader_check", __doc__, in_family, 130)
    if loaded is None:
        return 1
    sources, family = loaded

    work = Path(tempfile.mkdtemp(prefix="assessment-reader-"))
    try:
        profile, docs = work / "profile", work / "docs"
        docs.mkdir()
        complete = rc.write_complete(family, sources, docs)
        samples = []
        for name, (section, form, pieces, _, _, _) in SAMPLES.items():
            path = work / f"{name}.rtf"
            path.write_text(assemble(sources, section, form, pieces), encoding="ascii", newline="")
            samples.append(path)

        rc.convert(profile, "txt:Text (encoded):UTF8", sorted(docs.glob("*.rtf")) + samples, work / "txt")
        rc.convert(profile, "html", samples, work / "html")

        expected = expected_texts()
        for n in complete:
            text = rc.read_output(work / "txt" / f"{n}.txt")
            rc.check_complete(n, sources[n], text)
            if text is None:
                continue
            shown = words(text)
            for want in expected.get(n, []):
                if words(want) not in shown:
                    rc.fail(f"{n}.rtf: {want!r} not shown")

        for name, (_, _, _, shows, one_table, rows) in SAMPLES.items():
            check_sample(name, rc.read_output(work / "txt" / f"{name}.txt"),
                         rc.read_output(work / "html" / f"{name}.html"), shows, one_table, rows)

        return rc.report("assessment_reader_check",
                         f"{len(complete)} documents and {len(samples)} assembled reports opened")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
