#!/usr/bin/env python3
"""Opens the results-table templates in a real RTF reader (LibreOffice, headless).

1. Every complete document of the results-table families (TAB pieces, Tabela2 and Tabela3 pieces, whole tables)
   converts and shows its markers, tokens and Polish letters; each whole table shows its results as one table.
2. Results tables are assembled as the host program assembles them - an opening document, the bodies of the head
   piece and of the row pieces cut from between their markers, the closer, the assessment and the closing brace -
   and each must convert and show one table holding its heading, its column headings and the rows' tokens.

usage: results_reader_check.py <templates folder>
"""

import re
import shutil
import sys
import tempfile
from pathlib import Path

import reader_check as rc

TAB_PREFIXES = ("CHEMDO", "CHEMGT", "CHEMST", "DRGMI", "DRGOG", "HALAS", "HALASW", "MIKGO", "MIKUM", "MIKZI", "OSW",
                "OSWEW", "PYLCADO", "PYLCAST", "PYLDO", "PYLST", "PYLWL", "WEMT", "WEMW")


def in_family(name):
    return any(name.startswith(p + "TAB") for p in TAB_PREFIXES) or "Tabela" in name


words = rc.words


# Each sample: the pieces in the host's order, then texts that must all stand in one table (its heading, column
# headings and tokens of the first and last rows), texts shown anywhere, and the least number of rows of that table.
SAMPLES = {
    "noise": (["HALASTABNAG", "HALASTABWY", "HALASTABWY", "HALASTABWYEND", "HALASTABWIDMONAG", "HALASTABWIDMOWY",
               "HALASTABWIDMOEND", "HALASTABOCENA"],
              ["BADANE CZYNNOŚCI ZAWODOWE", "Lp.", "Czynność", "LAeq,Te [dB]", "<LP>", "<CZYNNOSCH>", "<TEH>",
               "<WRH>", "<WMH>", "<WPH>", "<WUDH>"],
              ["TABELA <NRTABELI>. Wyniki pomiarów hałasu na stanowisku pracy.", "Klient:", "<KLIENTNAZWAH>",
               "Strategia 1 – Pomiary z podziałem na czynności", "CHARAKTERYSTYKA WIDMOWA", "<WI8K>",
               "OCENA NARAŻENIA ZAWODOWEGO", "<<<TabPodstawa>>>", "<LEX8> <ULEX8>", "OBJAŚNIENIA:", "<WSPROZH>",
               "WARUNKI METROLOGICZNE PODCZAS BADAŃ"], 4),
    "dust": (["PYLSTTABNAG", "PYLSTTABOZN", "PYLSTTABOWY", "PYLSTTABWYSCAL", "PYLSTTABWYPODS", "PYLSTTABOWY",
              "PYLSTTABWYPODS", "PYLSTTABWYZERO", "PYLSTTABOCENA"],
             ["BADANE CZYNNOŚCI ZAWODOWE", "Nr próbki", "Stężenie frakcji respirabilnej", "<OZNACZALNOSC>",
              "<CZYNNOSCH>", "<NRPROBKI>", "<STEZENIEXIC>", "<STEZENIEXIR>", "Średnia logarytmiczna Xg,i",
              "<XGIR>", "<DGIC>"],
             ["TABELA <NRTABELI>. Wyniki pomiarów stężenia frakcji wdychalnej i respirabilnej pyłu",
              "<RODZAJPYL>", "<CWR> <UCWR>", "<KNDSR>", "OPIS POMIESZCZENIA"], 14),
    "emergency_lighting": (["OSWEWTABNAG", "OSWEWTABOPR", "OSWEWTABOPREND", "OSWEWTABWYNAG", "OSWEWTABWYSTREFA",
                            "OSWEWTABWY", "OSWEWTABWYSCAL", "OSWEWTABWYEND"],
                           ["Punkt pomiarowy", "<STREFAOSWE>", "<LP>", "<PUNKTOE>", "<EDEOE> <UEDEOE>",
                            "<CZASSTOSOWANIA>"],
                           ["TABELA <NRTABELI>. Wyniki pomiarów awaryjnego oświetlenia ewakuacyjnego.",
                            "<RODZOPRAWY>", "<NIECZYNNECHOPR>", "OBJAŚNIENIA:", "TAK"], 4),
    "vibration": (["DRGMITABNAG", "DRGMITABWY", "DRGMITABWYEND", "DRGMITABOCENA"],
                  ["BADANE CZYNNOŚCI ZAWODOWE", "ahv [m/s2]", "<AXL>", "<AXP>", "<AVL> <UAVL>", "<TERP>"],
                  ["drgań mechanicznych działających na organizm przez kończyny górne", "<A8VL> <UA8VL>",
                   "<KA30VP>"], 3),
    "chemical_tabela3": (["ChemiaStTabela3A", "ChemiaStTabela3B", "ChemiaStTabela3C", "ChemiaStTabela3CC",
                          "ChemiaStTabela3D", "ChemiaStTabela3CZ", "ChemiaStTabela3B", "ChemiaStTabela3C",
                          "ChemiaStTabela3D", "ChemiaStTabela3E"],
                         ["BADANE CZYNNOŚCI ZAWODOWE", "Stanowisko pracy", "Nr próbki", "<STANOWISKOH>",
                          "<RODZAJPYL>", "<CZYNNOSCH>", "<NRPROBKI>", "<STEZENIEXI>", "<CW> <UCW>", "<KNDSCH2>",
                          "Dolna granica przedziału ufności DGi", "<DGI>"],
                         ["TABELA <NRTABELI>. Wyniki pomiarów stężenia czynników chemicznych", "OBJAŚNIENIA:",
                          "<WSPROZH>"], 16),
}


ASSESSMENT = "OCENA NARAŻENIA ZAWODOWEGO"


def assemble(sources, pieces):
    """An opening document, the pieces as the host pastes them, and the closing brace."""
    parts = [sources["START"]]
    for name in pieces:
        src = sources[name]
        parts.append(rc.body_between_markers(src) if "<SZABLONSTART" in src else src)
    parts.append("}")
    return "\r\n".join(parts)


def table_holding(html_text, texts):
    """The first table of the converted document that shows all `texts`, as (its text, its row count)."""
    for raw in re.findall(r"<table.*?</table>", html_text, re.S):
        shown = words(rc.tables_of(raw)[0])
        if all(words(t) in shown for t in texts):
            return shown, len(re.findall(r"<tr", raw))
    return None, 0


def check_sample(name, text, html_text, one_table, shows, rows):
    if text is None or html_text is None:
        rc.fail(f"{name}: the reader could not open the assembled table")
        return
    shown = words(text)
    for expected in shows + one_table:
        if words(expected) not in shown:
            rc.fail(f"{name}: {expected!r} not shown")
    if "SZABLONST" in text:
        rc.fail(f"{name}: a marker leaked into the table")
    table, found = table_holding(html_text, one_table)
    if table is None:
        rc.fail(f"{name}: the heading, column headings and rows are not shown as one table")
    elif found < rows:
        rc.fail(f"{name}: {found} rows shown in the table, expected at least {rows}")
    elif words(ASSESSMENT) in table:
        rc.fail(f"{name}: the assessment block runs into the results table")


def check_whole(name, src, html_text):
    """A whole table shows the column headings and the value rows of its results in one table."""
    if html_text is None:
        rc.fail(f"{name}.rtf: the reader could not open it")
        return
    heading = ["Punkt pomiarowy", "<PUNKTOE>"] if "<PUNKTOE>" in src else ["BADANE CZYNNOŚCI ZAWODOWE", "<CZYNNOSCH>"]
    table, found = table_holding(html_text, heading)
    if table is None or found < 4:
        rc.fail(f"{name}.rtf: its results are not shown as one table of rows")


def main():
    loaded = rc.family_sources("results_reader_check", __doc__, in_family, 215)
    if loaded is None:
        return 1
    sources, family = loaded

    work = Path(tempfile.mkdtemp(prefix="results-reader-"))
    try:
        profile, docs = work / "profile", work / "docs"
        docs.mkdir()
        complete = rc.write_complete(family, sources, docs)
        wholes = [n for n in complete if rc.kind_of(sources[n]) == "whole"]
        samples = []
        for name, (pieces, _, _, _) in SAMPLES.items():
            path = work / f"{name}.rtf"
            path.write_text(assemble(sources, pieces), encoding="ascii", newline="")
            samples.append(path)

        rc.convert(profile, "txt:Text (encoded):UTF8", sorted(docs.glob("*.rtf")) + samples, work / "txt")
        rc.convert(profile, "html", [docs / f"{n}.rtf" for n in wholes] + samples, work / "html")

        for n in complete:
            rc.check_complete(n, sources[n], rc.read_output(work / "txt" / f"{n}.txt"))
        for n in wholes:
            check_whole(n, sources[n], rc.read_output(work / "html" / f"{n}.html"))
        for name, (_, one_table, shows, rows) in SAMPLES.items():
            check_sample(name, rc.read_output(work / "txt" / f"{name}.txt"),
                         rc.read_output(work / "html" / f"{name}.html"), one_table, shows, rows)

        return rc.report("results_reader_check", f"{len(complete)} documents and {len(SAMPLES)} assembled tables opened")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
