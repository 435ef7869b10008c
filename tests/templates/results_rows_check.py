#!/usr/bin/env python3
"""Checks that the row pieces of every results table fit under their head.

The host pastes a head piece and then row pieces one after another; a row whose cell edges differ from the head's
columns shows as a ragged, shifted table. So every row of a row piece must have exactly the cell edges of the head
row it goes under, and a summary row (a label spanning several columns) may only leave edges out.

usage: results_rows_check.py <templates folder>
"""

import re
import sys
from pathlib import Path

TAB_PREFIXES = ("CHEMDO", "CHEMGT", "CHEMST", "DRGMI", "DRGOG", "HALAS", "HALASW", "MIKGO", "MIKUM", "MIKZI", "OSW",
                "OSWEW", "PYLCADO", "PYLCAST", "PYLDO", "PYLST", "PYLWL", "WEMT", "WEMW")
TABELA3_PREFIXES = ("ChemiaDi", "ChemiaGt", "ChemiaSt", "DrganiaM", "DrganiaO", "Halas", "HalasW", "MikroklimatG",
                    "MikroklimatU", "MikroklimatZ", "PylDi", "PylSt", "PylWl")

# Head piece -> the pieces whose rows go under the head's last row, and the pieces whose rows may span columns.
TAB_ROWS = {"NAG": (["OWY", "OWYCH", "WYSCAL", "WYZERO", "WY"], ["OZN", "WYPODS", "WYNDSCH"]),
            "WIDMONAG": (["WIDMOWY"], [])}
OSWEW_ROWS = {"NAG": (["OPR"], []), "WYNAG": (["WY", "WYSCAL"], ["WYSTREFA"])}
TABELA3_ROWS = {"3A": (["3B", "3C", "3CC", "3CCC", "3CZ"], ["3D"])}
TABELA2_ROWS = {"2A": (["2B"], []), "2C": (["2D"], [])}

failures = []
checked = []


def body(src):
    """The text between the markers of a marked document."""
    start = re.search(r"<SZABLONSTARTT?>", src)
    return src[start.end():src.index("<SZABLONSTOP>")] if start else None


def rows(src):
    """The cell edges of each table row of a piece's body, in order."""
    text = body(src)
    if text is None:
        return []
    return [[int(e) for e in re.findall(r"\\cellx(\d+)", part)] for part in text.split("\\trowd")[1:]]


def check_group(sources, prefix, layout):
    for head_name, (exact, spanning) in layout.items():
        head_src = sources.get(prefix + head_name)
        if head_src is None:
            continue
        head_rows = rows(head_src)
        if not head_rows:
            failures.append(f"{prefix}{head_name}: no table rows")
            continue
        head = head_rows[-1]
        for suffix in exact + spanning:
            name = prefix + suffix
            if name not in sources or body(sources[name]) is None:
                continue
            for number, edges in enumerate(rows(sources[name]), 1):
                checked.append(name)
                if suffix in exact and edges != head:
                    failures.append(f"{name}: row {number} has cell edges {edges}, its head {head}")
                elif suffix in spanning and (not set(edges) <= set(head) or edges[-1] != head[-1]):
                    failures.append(f"{name}: row {number} has cell edges {edges} that are not its head's {head}")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    sources = {p.stem: p.read_text(encoding="ascii") for p in Path(sys.argv[1]).glob("*.rtf")}
    for prefix in TAB_PREFIXES:
        check_group(sources, prefix + "TAB", OSWEW_ROWS if prefix == "OSWEW" else TAB_ROWS)
    for prefix in TABELA3_PREFIXES:
        check_group(sources, prefix + "Tabela", TABELA3_ROWS)
    for prefix in ("Halas", "HalasW"):
        check_group(sources, prefix + "Tabela", TABELA2_ROWS)
    if len(set(checked)) < 90:
        failures.append(f"only {len(set(checked))} row pieces found under their heads")
    for message in failures:
        print(message)
    print(f"results_rows_check: {len(checked)} rows of {len(set(checked))} pieces checked, {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
