"""The sample reports of tools/preview/samples read like real ones: a client who checks a figure finds it right.

- the multiple of a noise limit is the ratio of the energies, 10^((L - limit)/10), for every dB result;
- the thermal insulation IREQ in m²·K/W is the clo value times 0,155, so a figure over 1 is a clo value misplaced;
- the mean metabolic rate is one a person can keep up (at most 60 kJ/min), and in W the same figure;
- a value under a column heading that gives the unit carries no unit of its own ("16 h" under "[h]");
- the sections are numbered from 1, without a gap;
- the decision named after "w" is in the locative ("w pozwoleniu").
"""

import json
import re
import sys
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SAMPLES = REPO / "tools" / "preview" / "samples"

NOISE_LIMITS = {"LEX8": ("KLX8", 85), "LMAX": ("KLMAX", 115), "LPIK": ("KLPIK", 135),
                "WSKAZNIKRUOCENA": ("KROTNOSCRUOCENA", 85), "WSKAZNIKMAOCENA": ("KROTNOSCMAOCENA", 115),
                "WSKAZNIKPIOCENA": ("KROTNOSCPIOCENA", 135)}
IREQ_IN_SI = ["IREQ2M", "IREQN2J"]
SECTION_NUMBERS = ["NRC", "NRD", "NRK", "NRM", "NRO", "NRP", "NRPO", "NRU", "NRW"]
# Tokens whose column heading gives the unit.
UNIT_IN_HEADING = ["TPD", "TPN", "TOD", "TON", "TIPOB", "CZASZH", "TEH"]
NOMINATIVE_DECISIONS = ("pozwolenie", "decyzja")


def number(text):
    return float(text.replace("\u2212", "-").replace(",", "."))


def value_maps(node):
    """Every map of values in a sample: its own, each piece's and each repeated row's (a table of rows as maps)."""
    if isinstance(node, dict):
        if "columns" in node and "rows" in node:
            for row in node["rows"]:
                yield dict(zip(node["columns"], row))
        if all(isinstance(v, str) for v in node.values()):
            yield node
        for v in node.values():
            yield from value_maps(v)
    elif isinstance(node, list):
        for v in node:
            yield from value_maps(v)


def problems(sample, common):
    found = []
    maps = list(value_maps(sample)) + [common]
    for values in maps:
        for level, (multiple, limit) in NOISE_LIMITS.items():
            if level in values and multiple in values:
                want = 10 ** ((number(values[level]) - limit) / 10)
                if abs(number(values[multiple]) - want) > 0.006:
                    found.append(f"{multiple} {values[multiple]} for {level} {values[level]}: the multiple of {limit} dB "
                                 f"is {want:.2f}")
        for name in IREQ_IN_SI:
            if name in values and number(values[name]) > 1:
                found.append(f"{name} {values[name]} m²·K/W is a clo value (clo × 0,155)")
        if "METSRkJ" in values:
            rate = number(values["METSRkJ"])
            if rate > 60:
                found.append(f"a metabolic rate of {values['METSRkJ']} kJ/min is beyond a person")
            if "METSR" in values and abs(number(values["METSR"]) - rate * 1000 / 60) > 0.05 * rate * 1000 / 60:
                found.append(f"METSR {values['METSR']} W is not METSRkJ {values['METSRkJ']} kJ/min")
        for name in UNIT_IN_HEADING:
            if name in values and not re.fullmatch(r"[0-9]+(,[0-9]+)?", values[name]):
                found.append(f"{name} {values[name]!r}: the column heading gives the unit")
        decision = values.get("RODZAJDECYZJI", "")
        if decision.startswith(NOMINATIVE_DECISIONS):
            found.append(f"\"w {decision.split()[0]}\": the decision after \"w\" takes the locative")
    sections = sorted({int(v[n]) for v in maps for n in SECTION_NUMBERS if n in v})
    if sections and sections != list(range(1, len(sections) + 1)):
        found.append(f"sections numbered {sections}, not from 1")
    return found


class SampleValuesTest(unittest.TestCase):
    def test_each_fault_is_found(self):
        cases = [
            ({"values": {"LEX8": "86,4", "KLX8": "1,10"}}, "the multiple of 85 dB is 1.38"),
            ({"pieces": [{"repeat": {"columns": ["LMAX", "KLMAX"], "rows": [["108,2", "0,94"]]}}]}, "KLMAX 0,94"),
            ({"values": {"IREQ2M": "3,4"}}, "is a clo value"),
            ({"values": {"METSRkJ": "1185"}}, "beyond a person"),
            ({"values": {"METSRkJ": "13,5", "METSR": "283"}}, "METSR 283 W"),
            ({"values": {"TPD": "16 h"}}, "the column heading gives the unit"),
            ({"values": {"NRC": "2", "NRD": "3"}}, "not from 1"),
            ({"values": {"RODZAJDECYZJI": "pozwolenie na emisję"}}, "takes the locative"),
        ]
        for sample, message in cases:
            with self.subTest(message):
                self.assertIn(message, "\n".join(problems(sample, {})))
        right = {"values": {"LEX8": "86,4", "KLX8": "1,38", "IREQ2M": "0,53", "METSRkJ": "13,5", "METSR": "225",
                            "TPD": "16", "NRC": "1", "NRD": "2", "RODZAJDECYZJI": "pozwoleniu na emisję"}}
        self.assertEqual(problems(right, {}), [])

    def test_every_sample_report_reads_right(self):
        common = json.loads((SAMPLES / "common.json").read_text(encoding="utf-8"))
        names = sorted(p.stem for p in SAMPLES.glob("*.json") if p.stem != "common")
        self.assertGreaterEqual(len(names), 14)
        for name in names:
            with self.subTest(name):
                sample = json.loads((SAMPLES / f"{name}.json").read_text(encoding="utf-8"))
                self.assertEqual(problems(sample, common), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
