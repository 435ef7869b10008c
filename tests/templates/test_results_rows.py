"""The row pieces of every results table fit under their head.

The host pastes a head piece and then row pieces one after another; a row whose cell edges differ from the head's
columns shows as a ragged, shifted table. So every row of a row piece must have exactly the cell edges of the head
row it goes under, and a summary row (a label spanning several columns) may only leave edges out.
"""

import re
import unittest

import templateset as ts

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
LEAST_PIECES = 90


def body(src):
    """The text between the markers of a marked document, or None."""
    start = re.search(r"<SZABLONSTARTT?>", src)
    return src[start.end():src.index("<SZABLONSTOP>")] if start else None


def rows(src):
    """The cell edges of each table row of a piece's body, in order."""
    text = body(src)
    if text is None:
        return []
    return [[int(e) for e in re.findall(r"\\cellx(\d+)", part)] for part in text.split("\\trowd")[1:]]


def group_problems(sources, prefix, layout, checked):
    """The rows of a group's pieces that do not fit under their head; adds each piece checked to `checked`."""
    problems = []
    for head_name, (exact, spanning) in layout.items():
        head_src = sources.get(prefix + head_name)
        if head_src is None:
            continue
        head_rows = rows(head_src)
        if not head_rows:
            problems.append(f"{prefix}{head_name}: no table rows")
            continue
        head = head_rows[-1]
        for suffix in exact + spanning:
            name = prefix + suffix
            if name not in sources or body(sources[name]) is None:
                continue
            for number, edges in enumerate(rows(sources[name]), 1):
                checked.add(name)
                if suffix in exact and edges != head:
                    problems.append(f"{name}: row {number} has cell edges {edges}, its head {head}")
                elif suffix in spanning and (not set(edges) <= set(head) or edges[-1] != head[-1]):
                    problems.append(f"{name}: row {number} has cell edges {edges} that are not its head's {head}")
    return problems


def groups():
    for prefix in TAB_PREFIXES:
        yield prefix + "TAB", OSWEW_ROWS if prefix == "OSWEW" else TAB_ROWS
    for prefix in TABELA3_PREFIXES:
        yield prefix + "Tabela", TABELA3_ROWS
    for prefix in ("Halas", "HalasW"):
        yield prefix + "Tabela", TABELA2_ROWS


VERDICT_LEGEND = "TAK \\'96"  # "TAK –", as a legend explains a verdict column
VERDICT_TOKENS = ("<EOCENA>", "<ROCENA>")


def legend_problems(sources):
    """The templates whose legend explains "TAK" while their table (the whole document, or the TAB family's pieces)
    has no cell the host fills with TAK or NIE."""
    problems = []
    for name, src in sources.items():
        if VERDICT_LEGEND not in src:
            continue
        family = name.split("TAB")[0] + "TAB" if "TAB" in name else None
        table = [s for n, s in sources.items() if n == name or (family and n.startswith(family))]
        if not any(token in body(s) for s in table if body(s) for token in VERDICT_TOKENS) and \
                not any(token in src for token in VERDICT_TOKENS):
            problems.append(f"{name}: its legend explains TAK, its table has no verdict cell")
    return problems


class RowsFitHeads(unittest.TestCase):
    def test_a_legend_explains_only_the_verdicts_its_table_prints(self):
        self.assertEqual(legend_problems(ts.read_sources()), [])
        legend = "{\\rtf1 OBJA\\'8cNIENIA: <WSPROZH>\\par TAK \\'96 spe\\'b3nione wymagania\\par }"
        row = "{\\rtf1 <EOCENA> - ocena\\par <SZABLONSTARTT>\\trowd <ESR>\\cell \\row <SZABLONSTOP>}"
        self.assertEqual(legend_problems({"XTABWY": row, "XTABWYEND": legend}),
                         ["XTABWYEND: its legend explains TAK, its table has no verdict cell"])
        self.assertEqual(legend_problems({"XTABWY": row.replace("<ESR>", "<EOCENA>"), "XTABWYEND": legend}), [])

    def test_row_pieces_keep_the_cell_edges_of_their_head(self):
        sources = ts.read_sources()
        problems, checked = [], set()
        for prefix, layout in groups():
            problems += group_problems(sources, prefix, layout, checked)
        self.assertGreaterEqual(len(checked), LEAST_PIECES, "row pieces found under their heads")
        if problems:
            self.fail(f"{len(problems)} problem(s):\n" + "\n".join(problems))

    def test_a_shifted_or_widened_row_is_found(self):
        head = "{\\rtf1 <SZABLONSTART>\\trowd\\cellx1000\\cellx3000\\cellx9000\\row <SZABLONSTOP>}"
        cases = [  # row piece, spanning?, fits?
            ("\\trowd\\cellx1000\\cellx3000\\cellx9000\\row", False, True),
            ("\\trowd\\cellx1000\\cellx3100\\cellx9000\\row", False, False),
            ("\\trowd\\cellx1000\\cellx3000\\cellx9070\\row", False, False),
            ("\\trowd\\cellx3000\\cellx9000\\row", True, True),
            ("\\trowd\\cellx3000\\cellx9140\\row", True, False),
            ("\\trowd\\cellx2000\\cellx9000\\row", True, False),
        ]
        for row, spanning, fits in cases:
            with self.subTest(row=row, spanning=spanning):
                sources = {"XNAG": head, "XROW": "{\\rtf1 <SZABLONSTART>" + row + " <SZABLONSTOP>}"}
                layout = {"NAG": ([], ["ROW"]) if spanning else (["ROW"], [])}
                self.assertEqual(group_problems(sources, "X", layout, set()) == [], fits)


if __name__ == "__main__":
    unittest.main()
