"""Every derived figure of the sample reports in tools/preview/samples follows from the rows the report prints, by
the method of the standard the report names: a client who checks a figure with a calculator finds it right.

Each figure is recomputed from the printed rows and compared with the printed figure to its last printed digit (a
difference of more than half a unit of that digit is a fault). Where a report states a conclusion, it must say
whether a limit is exceeded as its own figures say.
"""

import json
import math
import re
import sys
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SAMPLES = REPO / "tools" / "preview" / "samples"
sys.path.insert(0, str(REPO / "tools" / "preview"))
# Every map of values below the report's own, in the order the report prints them, as the assembler walks them.
from report import printed_maps as maps  # noqa: E402

SHIFT_MIN = 480  # T0 = 8 h: the reference duration of a daily exposure
WORKING_DAYS = 5  # a working week of the weekly noise exposure
NOISE_LEX_LIMIT, NOISE_LMAX_LIMIT, NOISE_PEAK_LIMIT = 85.0, 115.0, 135.0  # dB
HAND_ARM_A8_LIMIT, HAND_ARM_SHORT_LIMIT = 2.8, 11.2  # m/s², daily and for exposures of 30 min or less
WHOLE_BODY_A8_LIMIT, WHOLE_BODY_SHORT_LIMIT = 0.8, 3.2
WHOLE_BODY_AXIS_FACTORS = {"X": 1.4, "Y": 1.4, "Z": 1.0}  # k of the horizontal axes of a seated person
SHORT_EXPOSURE_MIN = 30
MET = 58.2  # W/m² of 1 met
CLO_IN_SI = 0.155  # m²·K/W of 1 clo
GLOBE_DIAMETER, GLOBE_EMISSIVITY = 0.15, 0.95  # the standard black globe


def number(text):
    return float(text.replace("±", "").replace("\u2212", "-").replace("+", "").replace(",", ".").strip())


def decimals(text):
    digits = re.search(r"[0-9]+(?:,([0-9]+))?", text)
    return len(digits.group(1) or "") if digits else 0


def is_number(text):
    return re.fullmatch(r"[+\u2212-]?[0-9]+(,[0-9]+)?", text.strip()) is not None


def shown(value, places):
    """A figure as the report prints it, rounded half up as a lab rounds."""
    text = f"{math.floor(abs(value) * 10**places + 0.5 + 1e-9) / 10**places:.{places}f}".replace(".", ",")
    return ("\u2212" if value < 0 and text.strip("0,") else "") + text


# "przekracza" says a limit is exceeded unless the word "nie" stands before it; a word that ends in "nie" does not
# negate it ("Stężenie przekracza").
EXCEEDS = re.compile(r"(?<!\bnie )przekracza")
KEEPS_WITHIN = re.compile(r"\bnie przekracza")


class Figures:
    """The faults found in one report: a printed figure that its rows do not give."""

    def __init__(self, values, conclusion=None):
        self.values = values
        self.conclusion_text = conclusion
        self.found = []
        self.straddling = []

    def check(self, label, printed, computed):
        if math.isnan(computed):
            if printed != "–":
                self.found.append(f"{label}: {printed} printed where the rows give no value")
            return
        if not is_number(printed):
            self.found.append(f"{label}: {printed!r} printed where the rows give {computed:.3f}")
            return
        places = decimals(printed)
        if abs(number(printed) - computed) > 0.5 * 10**-places + 1e-9:
            self.found.append(f"{label}: {printed} printed, the rows give {shown(computed, places)}")

    def same(self, label, printed, want):
        if printed != want:
            self.found.append(f"{label}: {printed!r} printed where {want!r} stands elsewhere in the report")

    def minutes(self, label, times, want):
        total = sum(times)
        if abs(total - want) > 1e-9:
            self.found.append(f"{label}: the times add up to {total:g} min, not {want:g} min")

    def against(self, label, printed, uncertainty, limit):
        """Notes a result whose interval of expanded uncertainty holds its limit: whether it complies is then a
        matter of the decision rule, which the report must state."""
        if is_number(printed) and uncertainty.strip() and abs(number(printed) - number(limit)) <= number(uncertainty):
            self.straddling.append(f"{label}: {printed} {uncertainty} against {limit}")

    def conclusion(self, exceeded, what):
        """The report's conclusion says a limit is exceeded exactly when its figures exceed one."""
        text = self.conclusion_text
        if text is None:
            if exceeded:
                self.found.append(f"{what} exceeds its limit, and no conclusion says so")
            return
        says = EXCEEDS.search(text) is not None
        if exceeded and not says:
            self.found.append(f"the conclusion does not say that {what} exceeds its limit")
        if not exceeded and (says or not KEEPS_WITHIN.search(text)):
            self.found.append(f"the conclusion does not say that {what} keeps within its limit")


# Noise at work: the daily exposure level from the tasks (T0 = 8 h), each task's share of the exposure energy, the
# highest maximum and peak levels; a week's level from its five days.
def noise_tasks(fig, label, rows, result, days=1):
    fig.minutes(f"{label}: the tasks", [number(r["TEH"]) for r in rows], days * SHIFT_MIN)
    energies = [number(r["TEH"]) / SHIFT_MIN * 10 ** (0.1 * number(r["WRH"])) for r in rows]
    level = 10 * math.log10(sum(energies) / days)
    fig.check(f"{label}: LEX", result["LEX8"], level)
    for row, energy in zip(rows, energies):
        fig.check(f"{label}: the share of {row['CZYNNOSCH']!r}", row["WUDH"], 100 * energy / sum(energies))
    fig.check(f"{label}: LAmax", result["LMAX"], max(number(r["WMH"]) for r in rows))
    fig.check(f"{label}: LCpeak", result["LPIK"], max(number(r["WPH"]) for r in rows))


def noise(fig, sample, days=1):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "WRH" in m]
    noise_tasks(fig, "the report", rows, values, days)
    repeated = [("LEX8", "WSKAZNIKRUOCENA"), ("LMAX", "WSKAZNIKMAOCENA"), ("LPIK", "WSKAZNIKPIOCENA")]
    for level_name, shown_name in repeated:
        if shown_name in values:
            fig.same(shown_name, values[shown_name], values[level_name])
    limits = [("LEX8", NOISE_LEX_LIMIT), ("LMAX", NOISE_LMAX_LIMIT), ("LPIK", NOISE_PEAK_LIMIT)]
    for name, limit in limits:
        fig.against(name, values[name], values.get("U" + name, ""), shown(limit, 0))
    fig.conclusion(any(number(values[name]) > limit for name, limit in limits), "the noise")


def noise_weekly(fig, sample):
    noise(fig, sample, days=WORKING_DAYS)


def noise_workstations(fig, sample):
    station, rows, exceeded = None, [], False
    for m in list(maps(sample["pieces"])) + [{"STANOWISKOH": None}]:
        if "STANOWISKOH" in m:
            if station is not None:
                noise_tasks(fig, station["STANOWISKOH"], rows, station)
                for name, limit in [("LEX8", NOISE_LEX_LIMIT), ("LMAX", NOISE_LMAX_LIMIT), ("LPIK", NOISE_PEAK_LIMIT)]:
                    fig.against(f"{station['STANOWISKOH']}: {name}", station[name], station.get("U" + name, ""),
                                shown(limit, 0))
                exceeded = exceeded or number(station["LEX8"]) > NOISE_LEX_LIMIT or \
                    number(station["LMAX"]) > NOISE_LMAX_LIMIT or number(station["LPIK"]) > NOISE_PEAK_LIMIT
            station, rows = m, []
        elif "WRH" in m:
            rows.append(m)
    fig.conclusion(exceeded, "the noise")


# Environmental noise, by the method the report states: a source's level is the energy mean of its measurements, as is
# the background; a difference over 10 dB needs no correction, one of 3 to 10 dB is corrected by subtracting the
# background's energy, and under 3 dB the source's emission cannot be told (the table says it is below the measured
# level, and it adds nothing to the result); the result at a point is 10 lg(1/T Σ t_i 10^(0,1 L_i)) with T = 8 h by
# day and 1 h by night, and no source works longer than T. The summary repeats each result, and a point that was not
# measured in a period has none.
ENVIRONMENT_PERIODS = {"D": 8, "N": 1}  # hours of the reference time
# The pieces of the results table: what each begins, and the period (day or night) its values belong to.
ENVIRONMENT_PIECES = {
    "HSRTABWPUNKT": ("point", "D"), "HSRTABWNC": ("point", "N"), "HSRTABWNC_P": ("point", "N"),
    "HSRTABWZRUDLO": ("source", "D"), "HSRTABWZRUDLONOC": ("source", "N"),
    "HSRTABWWYNIK": ("measurement", "D"), "HSRTABWWYNIKNOC": ("measurement", "N"),
}


def energy_mean(levels):
    return 10 * math.log10(sum(10 ** (0.1 * level) for level in levels) / len(levels))


def environmental_noise(fig, sample):
    results, sources, summary, point = {}, [], {}, None
    for item in sample["pieces"]:
        if not isinstance(item, dict) or "piece" not in item:
            continue
        name, values = item["piece"], item.get("values", {})
        role, period = ENVIRONMENT_PIECES.get(name, (None, None))
        if role == "point":
            sources = []
            results[(values["NRPKT"], period)] = (values, sources)
        if role in ("point", "source"):
            sources.append((values, [values]))
        elif role == "measurement":
            sources[-1][1].append(values)
        elif name == "HSROPODSWIEDZ":
            point = values["NRPKT"]
            summary[(point, "D")] = values["LHD"]
        elif name == "HSROPODSWIENO":
            summary[(point, "N")] = values["LHN"]
    for (point, period), (first, point_sources) in results.items():
        hours, label, energy = ENVIRONMENT_PERIODS[period], f"{point} ({period})", 0.0
        for source, measured in point_sources:
            what = f"{label}, {source['ZRODLO' + period]!r}"
            if number(source["TP" + period]) > hours:
                fig.found.append(f"{what}: works {source['TP' + period]} h in a reference time of {hours} h")
            fig.check(f"{what}: LAk", source["LSR" + period],
                      energy_mean([number(m["LAK" + period]) for m in measured]))
            fig.check(f"{what}: the background", source["LT" + period],
                      energy_mean([number(m["TLOI" + period]) for m in measured]))
            level, background = number(source["LSR" + period]), number(source["LT" + period])
            emission = source["LE" + period]
            if level - background < 3:
                if is_number(emission):
                    fig.found.append(f"{what}: {emission} printed where the background is within 3 dB")
                continue
            fig.check(f"{what}: the emission", emission, level if level - background > 10 else
                      10 * math.log10(10 ** (0.1 * level) - 10 ** (0.1 * background)))
            if is_number(emission):
                energy += number(source["TP" + period]) * 10 ** (0.1 * number(emission))
        fig.check(f"{label}: the result", first["LH" + period], 10 * math.log10(energy / hours))
        fig.same(f"{label}: the summary", summary.get((point, period)), first["LH" + period])
        limit = fig.values["DOPLA" + period]
        fig.against(f"{label}: the result", first["LH" + period], first.get("ULH" + period, ""), limit)
        if is_number(first["LH" + period]) and number(first["LH" + period]) > number(limit):
            fig.found.append(f"{label}: {first['LH' + period]} dB exceeds the {limit} dB allowed")
    for key, shown_level in summary.items():
        if key not in results and shown_level != "–":
            fig.found.append(f"{key[0]} ({key[1]}): {shown_level} in the summary, with no measurement")


# Hand-arm vibration: the vibration total value of each tool from its axes, A(8) of each hand from the tools' values
# and times, and the highest value of a task that lasts 30 min or less.
def hand_arm_vibration(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "AVL" in m]
    for hand in ("L", "P"):
        measured = [r for r in rows if is_number(r["AV" + hand])]
        for r in measured:
            axes = [number(r[a + hand]) for a in ("AX", "AY", "AZ")]
            fig.check(f"a_hv of {r['CZYNNOSCH']!r}, hand {hand}", r["AV" + hand], math.sqrt(sum(a * a for a in axes)))
        a8 = math.sqrt(sum(number(r["AV" + hand]) ** 2 * number(r["TER" + hand]) for r in measured) / SHIFT_MIN)
        fig.check(f"A(8), hand {hand}", values["A8V" + hand], a8)
        fig.check(f"the multiple of A(8), hand {hand}", values["KA8V" + hand], number(values["A8V" + hand]) /
                  HAND_ARM_A8_LIMIT)
        short = [number(r["AV" + hand]) for r in measured if number(r["TER" + hand]) <= SHORT_EXPOSURE_MIN]
        fig.check(f"A(30), hand {hand}", values["A30V" + hand], max(short, default=math.nan))
        fig.check(f"the multiple of A(30), hand {hand}", values["KA30V" + hand], number(values["A30V" + hand]) /
                  HAND_ARM_SHORT_LIMIT)
        fig.against(f"A(8), hand {hand}", values["A8V" + hand], values["UA8V" + hand], shown(HAND_ARM_A8_LIMIT, 1))
        fig.against(f"A(30), hand {hand}", values["A30V" + hand], values["UA30V" + hand],
                    shown(HAND_ARM_SHORT_LIMIT, 1))
    multiples = [number(values[name]) for name in ("KA8VL", "KA8VP", "KA30VL", "KA30VP")]
    fig.conclusion(max(multiples) > 1, "the vibration")


# Whole-body vibration: A(8) of each axis with k = 1,4 for x and y, the highest axis as the daily exposure, and the
# highest value of a task that lasts 30 min or less.
def whole_body_vibration(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "AX" in m and is_number(m["AX"])]
    fig.minutes("the tasks", [number(m["TIPOB"]) for m in maps(sample["pieces"]) if "TIPOB" in m], SHIFT_MIN)
    for axis, k in WHOLE_BODY_AXIS_FACTORS.items():
        a8 = math.sqrt(sum((k * number(r["A" + axis])) ** 2 * number(r["TIPOB"]) for r in rows) / SHIFT_MIN)
        fig.check(f"A(8) of axis {axis}", values["A8H" + axis], a8)
        fig.check(f"the multiple of A(8) of axis {axis}", values["KA8H" + axis], number(values["A8H" + axis]) /
                  WHOLE_BODY_A8_LIMIT)
    fig.check("A(8)", values["A8H"], max(number(values["A8H" + axis]) for axis in WHOLE_BODY_AXIS_FACTORS))
    fig.check("the multiple of A(8)", values["KA8H"], number(values["A8H"]) / WHOLE_BODY_A8_LIMIT)
    short = [max(k * number(r["A" + axis]) for axis, k in WHOLE_BODY_AXIS_FACTORS.items()) for r in rows
             if number(r["TIPOB"]) <= SHORT_EXPOSURE_MIN]
    fig.check("A(30)", values["A30H"], max(short, default=math.nan))
    fig.check("the multiple of A(30)", values["KA30H"], number(values["A30H"]) / WHOLE_BODY_SHORT_LIMIT)
    fig.against("A(8)", values["A8H"], values.get("UA8H", ""), shown(WHOLE_BODY_A8_LIMIT, 1))
    fig.against("A(30)", values["A30H"], values.get("UA30H", ""), shown(WHOLE_BODY_SHORT_LIMIT, 1))
    fig.conclusion(max(number(values["KA8H"]), number(values["KA30H"])) > 1, "the vibration")


# Hot environment: WBGT indoors = 0,7 tnw + 0,3 tg, WBGTeff = WBGT + the clothing adjustment, the shift's figures
# weighted by time, the metabolic rate in W weighted by time.
def hot_environment(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "WBGTI" in m]
    times = [number(r["TIPOB"]) for r in rows]
    fig.minutes("the tasks", times, SHIFT_MIN)
    for r in rows:
        wbgt = 0.7 * number(r["TNWSR"]) + 0.3 * number(r["TGSR"])
        fig.check(f"WBGT of {r['CZYNNOSCH']!r}", r["WBGTI"], wbgt)
        fig.check(f"WBGTeff of {r['CZYNNOSCH']!r}", r["WBGTEFFI"], number(r["WBGTI"]) + number(r["CAVI"]))

    def mean(name):
        return sum(number(r[name]) * t for r, t in zip(rows, times)) / sum(times)

    fig.check("WBGT of the shift", values["WBGT"], mean("WBGTI"))
    fig.check("WBGTeff of the shift", values["WBGTEFF"], mean("WBGTEFFI"))
    fig.check("the metabolic rate of the shift", values["METABOLIZM"], mean("METABOLIZMI"))
    fig.against("WBGTeff", values["WBGTEFF"], values.get("UWBGT", ""), values["WBGTODNIESIENIA"])
    fig.conclusion(number(values["WBGTEFF"]) > number(values["WBGTODNIESIENIA"]), "WBGTeff")


# Moderate environment: PMV of each task by the algorithm of PN-EN ISO 7730 (mean radiant temperature from the globe
# by PN-EN ISO 7726), PPD from PMV, the shift's PMV weighted by time and its metabolic rate in W/m² and met.
def mean_radiant(ta, tg, va):
    return ((tg + 273) ** 4 + 1.1e8 * va**0.6 / (GLOBE_EMISSIVITY * GLOBE_DIAMETER**0.4) * (tg - ta)) ** 0.25 - 273


def pmv(ta, tr, va, rh, m, clo, w=0.0):
    pa = rh * 10 * math.exp(16.6536 - 4030.183 / (ta + 235))
    icl = CLO_IN_SI * clo
    mw = m - w
    fcl = 1 + 1.29 * icl if icl <= 0.078 else 1.05 + 0.645 * icl
    hcf = 12.1 * math.sqrt(va)
    taa, tra = ta + 273, tr + 273
    tcla = taa + (35.5 - ta) / (3.5 * icl + 0.1)
    p1 = icl * fcl
    p2, p3, p4 = p1 * 3.96, p1 * 100, p1 * taa
    p5 = 308.7 - 0.028 * mw + p2 * (tra / 100) ** 4
    xn, xf = tcla / 100, tcla / 50
    hc = hcf
    for _ in range(1000):
        if abs(xn - xf) <= 0.00015:
            break
        xf = (xf + xn) / 2
        hc = max(hcf, 2.38 * abs(100 * xf - taa) ** 0.25)
        xn = (p5 + p4 * hc - p2 * xf**4) / (100 + p3 * hc)
    tcl = 100 * xn - 273
    hl1 = 3.05e-3 * (5733 - 6.99 * mw - pa)
    hl2 = 0.42 * (mw - 58.15) if mw > 58.15 else 0.0
    hl3 = 1.7e-5 * m * (5867 - pa)
    hl4 = 0.0014 * m * (34 - ta)
    hl5 = 3.96 * fcl * (xn**4 - (tra / 100) ** 4)
    hl6 = fcl * hc * (tcl - ta)
    return (0.303 * math.exp(-0.036 * m) + 0.028) * (mw - hl1 - hl2 - hl3 - hl4 - hl5 - hl6)


def ppd(index):
    return 100 - 95 * math.exp(-0.03353 * index**4 - 0.2179 * index**2)


def moderate_environment(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "PMVI" in m]
    times = [number(r["TIPOB"]) for r in rows]
    fig.minutes("the tasks", times, SHIFT_MIN)
    clo = number(values["CLO"])
    for r in rows:
        ta, tg, va = number(r["TASR"]), number(r["TGSR"]), number(r["VASR"])
        index = pmv(ta, mean_radiant(ta, tg, va), va, number(r["RHSR"]), number(r["METABOLIZMI"]), clo)
        fig.check(f"PMV of {r['CZYNNOSCH']!r}", r["PMVI"], index)
        fig.check(f"PPD of {r['CZYNNOSCH']!r}", r["PPDI"], ppd(number(r["PMVI"])))
    shift = sum(number(r["PMVI"]) * t for r, t in zip(rows, times)) / sum(times)
    fig.check("PMV of the shift", values["PMV"], shift)
    fig.check("PPD of the shift", values["PPD"], ppd(number(values["PMV"])))
    rate = sum(number(r["METABOLIZMI"]) * t for r, t in zip(rows, times)) / sum(times)
    rate_shown = re.fullmatch(r"([0-9]+) \(([0-9,]+) met\)", values["METABOLIZM"])
    if rate_shown is None:
        fig.found.append(f"the metabolic rate {values['METABOLIZM']!r} is not given as W/m² and met")
        return
    watts, met = rate_shown.groups()
    fig.check("the metabolic rate of the shift", watts, rate)
    fig.check("the metabolic rate of the shift in met", met, number(watts) / MET)
    fig.conclusion(abs(number(values["PMV"])) > 0.7, "PMV")


# Cold environment: IREQneutral is above IREQmin in every task; the shift's IREQ is the mean weighted by time, in
# m²·K/W; tWC is the wind chill temperature of the coldest task (air speed in km/h).
def wind_chill(ta, va):
    v = (3.6 * va) ** 0.16
    return 13.12 + 0.6215 * ta - 11.37 * v + 0.3965 * ta * v


def cold_environment(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "IREQ1M" in m]
    fig.minutes("the tasks", [number(r["CZASZH"]) for r in rows], SHIFT_MIN)
    exposed = [r for r in rows if is_number(r["IREQ1M"])]
    for r in exposed:
        if number(r["IREQN"]) <= number(r["IREQ1M"]):
            fig.found.append(f"IREQneutral {r['IREQN']} is not above IREQmin {r['IREQ1M']} in {r['CZYNNOSCH']!r}")
    times = [number(r["CZASZH"]) for r in exposed]
    for name, shift_name in [("IREQ1M", "IREQ2M"), ("IREQN", "IREQN2J")]:
        mean = sum(number(r[name]) * t for r, t in zip(exposed, times)) / sum(times)
        fig.check(f"{shift_name} of the shift", values[shift_name], mean * CLO_IN_SI)
    fig.check("tWC", values["TWC"], min(wind_chill(number(r["TASR"]), number(r["VASR"])) for r in exposed))
    fig.against("IREQmin", values["IREQ2M"], values.get("UIREQ2M", ""), shown(number(values["CLO"]) * CLO_IN_SI, 2))
    fig.conclusion(number(values["CLO"]) * CLO_IN_SI < number(values["IREQ2M"]), "IREQmin")


# Energy expenditure by the table method: each task's net energy is its time times the rates of posture and work, its
# gross energy adds the basal rate the report states; the shift's energy is their sum, the mean rate the gross energy
# over the shift.
def energy_expenditure(fig, sample):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "WEJN" in m]
    fig.minutes("the tasks", [number(r["TIPOB"]) for r in rows], SHIFT_MIN)
    basal = re.search(r"przemian\w+ podstawow\w+ ([0-9]+,[0-9]+) kJ/min", values["WSPROZH"])
    if basal is None:
        fig.found.append("the explanations do not state the basal rate that the gross energy adds")
        return
    basal = number(basal.group(1))
    for r in rows:
        t, rate = number(r["TIPOB"]), number(r["MPI"]) + number(r["MMI"])
        fig.check(f"the net energy of {r['CZYNNOSCH']!r}", r["WEJN"], t * rate)
        fig.check(f"the gross energy of {r['CZYNNOSCH']!r}", r["WEJB"], t * (rate + basal))
    fig.check("the net energy of the shift", values["WECN"], sum(number(r["WEJN"]) for r in rows))
    fig.check("the gross energy of the shift", values["WECB"], sum(number(r["WEJB"]) for r in rows))
    fig.check("the mean rate in kJ/min", values["METSRkJ"], number(values["WECB"]) / SHIFT_MIN)
    # From the gross energy, not from the rounded rate in kJ/min: 20,5 kJ/min would make 342 W of 9818 kJ's 341.
    fig.check("the mean rate in W", values["METSR"], number(values["WECB"]) * 1000 / (SHIFT_MIN * 60))


# Lighting: the uniformity is Emin over Em, the required Emin is the required Em times the required U0, and a
# requirement is met (TAK) exactly when the measured value reaches it.
def lighting(fig, sample):
    failed = False
    for r in [m for m in maps(sample["pieces"]) if "ESR" in m]:
        where = repr(r["CZYNNOSCH"])
        fig.check(f"U0 of {where}", r["RSR"], number(r["EMIN"]) / number(r["ESR"]))
        fig.same(f"the required Em of {where}", r["ENDN"], r["ESRPN"])
        fig.check(f"the required Emin of {where}", r["EMINPN"], number(r["ESRPN"]) * number(r["RNDN"]))
        for measured, required, verdict in [("ESR", "ENDN", "EOCENA"), ("RSR", "RNDN", "ROCENA")]:
            want = "TAK" if number(r[measured]) >= number(r[required]) else "NIE"
            fig.same(f"the verdict {verdict} of {where}", r[verdict], want)
            fig.against(f"{measured} of {where}", r[measured], r["U" + measured], r[required])
            failed = failed or want == "NIE"
    if failed != ("nie spełnia" in (fig.conclusion_text or "")):
        fig.found.append("the conclusion does not say whether every requirement is met, as the verdicts do")


# Emergency lighting: every measured value against its requirement; a conclusion names each point that falls short.
def emergency_lighting(fig, sample):
    short = []
    for r in [m for m in maps(sample["pieces"]) if "PUNKTOE" in m]:
        for measured, required in [("EDEOE", "EDEPN"), ("EIOE", "EIPN")]:
            if is_number(r[measured]) != is_number(r[required]):
                fig.found.append(f"{r['PUNKTOE']!r}: {r[measured]} measured against {r[required]} required")
            elif is_number(r[measured]) and number(r[measured]) < number(r[required]):
                short.append(r)
            fig.against(f"{r['PUNKTOE']!r}", r[measured], r.get("U" + measured, ""), r[required])
    text = fig.conclusion_text or ""
    for r in short:
        if r["PUNKTOE"] not in text:
            fig.found.append(f"the conclusion does not name {r['PUNKTOE']!r}, whose illuminance falls short")
    if not short and "nie spełnia" in text:
        fig.found.append("the conclusion finds a fault that the figures do not show")


# Chemical agents and dusts: the samples cover the whole shift, back to back, so the 8-hour concentration sums each
# sample's concentration times its time and divides by the 480 min of the shift; a sample below the limit of
# quantification ("< 0,0005") counts at that limit. A multiple is given only of a limit the report states.
def concentration(text):
    return number(text.replace("<", ""))


def exposure(fig, sample, suffix, mean_name, limit_name, multiple_name):
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "STEZENIEXI" + suffix in m]
    fig.minutes(f"the samples of {mean_name}", [number(r["TIPOB"]) for r in rows], SHIFT_MIN)
    fig.check(mean_name, values[mean_name],
              sum(concentration(r["STEZENIEXI" + suffix]) * number(r["TIPOB"]) for r in rows) / SHIFT_MIN)
    fig.check(f"the multiple of {limit_name}", values[multiple_name], number(values[mean_name]) /
              number(values[limit_name]))
    fig.against(mean_name, values[mean_name], values["U" + mean_name], values[limit_name])
    return number(values[multiple_name])


# The next measurement follows from the highest fraction of a limit found: for an agent not carcinogenic above 0,5 of
# the limit at least once a year, from 0,1 to 0,5 once in two years; for a carcinogen above 0,5 once in 3 months, from
# 0,1 to 0,5 once in 6 months; dust containing asbestos at least once in 3 months whatever the result. Below 0,1 no
# interval is due. Intervals in months.
INTERVALS = [
    (r"raz na 3 miesiące|raz na trzy miesiące|raz na kwartał", 3),
    (r"raz na 6 miesięcy|raz na sześć miesięcy|raz na pół roku", 6),
    (r"raz w roku|raz na rok", 12),
    (r"raz na 2 lata|raz na dwa lata", 24),
]


def interval_due(fraction, carcinogen):
    if fraction > 0.5:
        return 3 if carcinogen else 12
    if fraction >= 0.1:
        return 6 if carcinogen else 24
    return None


def next_measurement(fig, fractions, asbestos=False):
    """fractions: (fraction of its limit, carcinogenic) of each assessed agent."""
    due = [3] if asbestos else [m for f, c in fractions if (m := interval_due(f, c)) is not None]
    due = min(due, default=None)
    text = fig.conclusion_text or ""
    said = [months for pattern, months in INTERVALS if re.search(pattern, text)]
    if said != ([due] if due else []):
        shown_due = f"once in {due} months" if due else "no interval"
        fig.found.append(f"the next measurement: the conclusion gives {said or 'no interval'} months, the rule "
                         f"{shown_due}")


def chemical_agents(fig, sample):
    fraction = exposure(fig, sample, "", "CW", "NDS", "KNDS")
    fig.conclusion(fraction > 1, "the concentration")
    for name in ("KNDSCH1", "KNDSCH2"):
        if not is_number(fig.values["NDSCH"]) and fig.values[name] != "–":
            fig.found.append(f"{name} {fig.values[name]}: a multiple of an NDSCh that the agent does not have")
    next_measurement(fig, [(fraction, False)])


# Respirable crystalline silica, a carcinogen with its own limit: its concentration is the respirable dust's times the
# silica content the table prints, and the conclusion assesses it.
SILICA_LIMIT = 0.1  # mg/m³


def respirable_silica(fig):
    """The fraction of its limit that the respirable crystalline silica reaches, where the table gives its content
    (None where it does not); the conclusion must assess it."""
    values = fig.values
    if not is_number(values.get("WKKRESPIRABILNY", "").replace("%", "")):
        return None
    silica = number(values["CWR"]) * number(values["WKKRESPIRABILNY"].replace("%", "")) / 100
    printed = shown(silica, 3)
    said = [s for s in re.split(r"(?<=\.) ", fig.conclusion_text or "") if f"{printed} mg/m³" in s]
    if not said:
        fig.found.append(f"the conclusion does not assess respirable crystalline silica, {printed} mg/m³")
    elif (EXCEEDS.search(said[0]) is not None) != (silica > SILICA_LIMIT):
        fig.found.append(f"the conclusion misjudges respirable crystalline silica, {printed} mg/m³ against "
                         f"{shown(SILICA_LIMIT, 1)} mg/m³")
    return silica / SILICA_LIMIT


def dust(fig, sample):
    values = fig.values
    fractions = [(exposure(fig, sample, "C", "CWC", "NDSC", "KNDSC"), False),
                 (exposure(fig, sample, "R", "CWR", "NDSR", "KNDSR"), False)]
    silica = respirable_silica(fig)
    if silica is not None:
        fractions.append((silica, True))
    fig.conclusion(any(f > 1 for f, _ in fractions), "the concentration")
    next_measurement(fig, fractions, asbestos="azbest" in values["RODZAJPYL"])


# The assessment of a report (the rows of its table form or the sentences of its text form) restates the results: its
# indicators are the figures the results table prints, and each multiple of the norm follows from its indicator.
ASSESSMENT_RATIOS = [  # indicator, norm (a token or a fixed limit), multiple
    ("WSKAZNIKNDSOCENA", "NDSC", "KROTNOSCNDSOCENA"), ("WSKAZNIKNDSCHOCENA", "NDSCHC", "KROTNOSCNDSCHOCENA"),
    ("WSKAZNIKNDSCH2OCENA", "NDSCHC", "KROTNOSCNDSCH2OCENA"), ("WSKAZNIKCAOCENA", "NDSCA", "KROTNOSCCAOCENA"),
    ("WSKAZNIKREOCENA", "NDSRE", "KROTNOSCREOCENA"), ("WSKAZNIKCAOCENAW", "NDSCAW", "KROTNOSCCAOCENAW"),
    ("WSKAZNIKREOCENAW", "NDSREW", "KROTNOSCREOCENAW"),
    *[(f"WSKAZNIK{i}OCENA{d}", limit, f"KROTNOSC{i}OCENA{d}") for d in ("DM", "DMB")
      for i, limit in (("A8", HAND_ARM_A8_LIMIT), ("A30", HAND_ARM_SHORT_LIMIT))],
    ("WSKAZNIKA8OCENADO", WHOLE_BODY_A8_LIMIT, "KROTNOSCA8OCENADO"),
    ("WSKAZNIKA30OCENADO", WHOLE_BODY_SHORT_LIMIT, "KROTNOSCA30OCENADO"),
]
ASSESSMENT_NOISE = [(f"WSKAZNIK{i}OCENA{w}", limit, f"KROTNOSC{i}OCENA{w}") for w in ("", "HW")
                    for i, limit in (("RU", NOISE_LEX_LIMIT), ("MA", NOISE_LMAX_LIMIT), ("PI", NOISE_PEAK_LIMIT))]
# The assessment's token and the result's token that print the same figure.
ASSESSMENT_RESTATES = {
    "WSKAZNIKNDSOCENA": "CW", "NIEPEWNOSCNDSOCENA": "UCW", "WSKAZNIKA8OCENADO": "A8H", "NIEPEWNOSCA8AOCENADO": "UA8H",
    "WSKAZNIKA30OCENADO": "A30H", "WSKAZNIKA8OCENADM": "A8VP", "WSKAZNIKA30OCENADM": "A30VP",
    "WSKAZNIKA8OCENADMB": "A8VL", "WSKAZNIKA30OCENADMB": "A30VL", "WSKAZNIKRUOCENA": "LEX8", "WSKAZNIKMAOCENA": "LMAX",
    "WSKAZNIKPIOCENA": "LPIK", "WSKAZNIKRUOCENAHW": "LEX8", "WSKAZNIKMAOCENAHW": "LMAX", "WSKAZNIKPIOCENAHW": "LPIK",
    "WSKAZNIKWBGTOCENA": "WBGTEFF", "NDNWBGTOCENA": "WBGTODNIESIENIA", "WSKAZNIKPMVOCENA": "PMV",
    "WSKAZNIKPPDOCENA": "PPD", "WSKAZNIKTWCOCENA": "TWC",
    "WSKAZNIKEFWOCENA": "WECN", "WSKAZNIKMETOCENA": "METSRkJ",
}
ASSESSMENT_RESTATES_DUST = {"WSKAZNIKCA": "CWC", "NIEPEWNOSCCA": "UCWC", "KROTNOSCCA": "KNDSC", "WSKAZNIKRE": "CWR",
                            "NIEPEWNOSCRE": "UCWR", "KROTNOSCRE": "KNDSR"}
ASSESSMENT_RESTATES.update({f"{k}OCENA{w}": v for w in ("", "W") for k, v in ASSESSMENT_RESTATES_DUST.items()})


def scoped_maps(node, scope):
    """(a map of values, the values in force there) for every piece's values and repeated row, in order."""
    if isinstance(node, list):
        for item in node:
            yield from scoped_maps(item, scope)
    elif isinstance(node, dict) and "piece" in node:
        inner = {**scope, **node.get("values", {})}
        yield node.get("values", {}), inner
        for run in node.get("blocks", {}).values():
            yield from scoped_maps(run, inner)
    elif isinstance(node, dict) and "repeat" in node:
        repeat = node["repeat"]
        for row in repeat if isinstance(repeat, list) else [dict(zip(repeat["columns"], r)) for r in repeat["rows"]]:
            yield row, {**scope, **row}
            yield from scoped_maps(node["pieces"], {**scope, **row})


def assessment(fig, sample):
    """Returns whether the assessment shows a norm exceeded."""
    exceeded = False
    # A whole-layout table filled beside the report (OCENATABLICA) holds its assessment in its entry's values.
    tables = [entry.get("values", {}) for entry in sample.get("tables", []) if isinstance(entry, dict)]
    for own, values in [(sample.get("values", {}), fig.values), *[(own, {**fig.values, **own}) for own in tables],
                        *scoped_maps(sample["pieces"], fig.values)]:
        for indicator, norm, multiple in ASSESSMENT_RATIOS + ASSESSMENT_NOISE:
            if multiple not in own or not is_number(values[indicator]):
                continue
            limit = norm if isinstance(norm, float) else number(values[norm])
            ratio = (10 ** ((number(values[indicator]) - limit) / 10) if (indicator, norm, multiple) in ASSESSMENT_NOISE
                     else number(values[indicator]) / limit)
            fig.check(f"the assessment: {multiple}", values[multiple], ratio)
            exceeded |= number(values[multiple]) > 1
        if "WSKAZNIKPPDOCENA" in own:
            fig.check("the assessment: PPD", own["WSKAZNIKPPDOCENA"], ppd(number(values["WSKAZNIKPMVOCENA"])))
    printed = [sample.get("values", {}), *maps(sample["pieces"])]
    for token, result in ASSESSMENT_RESTATES.items():
        said = [m[token] for m in printed if token in m]
        results = [m[result] for m in printed if result in m][:len(said)]
        if said and results:
            fig.same(f"the assessment: {token}", ", ".join(said), ", ".join(results))
    return exceeded


def exposure_summary(fig, sample):
    fig.conclusion(assessment(fig, sample), "an exposure")


# Samples that put several tables, or several workstations' blocks, in one report: each table or workstation is
# checked on its own rows, against the figures its own piece prints, and the report's conclusion against them all.
def groups(sample, heads, totals=()):
    """[(values, items)]: a piece named in `heads` opens a group with its values, the items after it are its rows up
    to the next head or the end of its table (the head of another table, a section break, the assessment section);
    the values of the group's pieces named in `totals` (an assessment block under the rows) join the head's."""
    found, open_group = [], False
    for item in sample["pieces"]:
        name = item if isinstance(item, str) else item.get("piece")
        if name in heads:
            found.append(({**(item.get("values", {}) if isinstance(item, dict) else {})}, []))
            open_group = True
        elif name and (name.endswith(("NAG", "Tabela2A", "Tabela3A")) or name.startswith("ENDP") or
                       name == "OCENAWYNIKOW"):
            open_group = False
        elif open_group:
            if name in totals:
                found[-1][0].update(item.get("values", {}))
            found[-1][1].append(item)
    return found


def per_group(check, heads, totals=()):
    def run(fig, sample, verdicts):
        for values, items in groups(sample, heads, totals):
            sub = Figures({**fig.values, **values}, fig.conclusion_text)
            sub.conclusion = lambda exceeded, what: verdicts.append(exceeded)
            check(sub, {"pieces": items})
            where = values.get("STANOWISKOH", fig.values.get("STANOWISKOH", ""))
            fig.found += [f"{where}: {problem}" for problem in sub.found]
            fig.straddling += [f"{where}: {result}" for result in sub.straddling]
    return run


def report_of(*parts):
    """A report's check from the checks of its tables; one conclusion over them all."""
    def run(fig, sample):
        verdicts = []
        for part in parts:
            part(fig, sample, verdicts)
        fig.conclusion(any(verdicts), "a figure of the report")
    return run


def dosimetry(suffixes, mean="CW", limit="NDS", multiple="KNDS"):
    """Personal sampling over the shift: the mean of the samples weighted by their times, and its multiple."""
    def check(fig, sample):
        exceeded = [exposure(fig, sample, s, mean + s, limit + s, multiple + s) > 1 for s in suffixes]
        if "R" in suffixes:
            exceeded.append((respirable_silica(fig) or 0) > 1)
        fig.conclusion(any(exceeded), "the concentration")
    return check


def stationary(suffixes, mean="CW", limit="NDS", multiple="KNDS"):
    """Stationary sampling: each activity's geometric mean of its samples, and the shift's mean of those weighted
    by the activities' exposure times."""
    def check(fig, sample):
        exceeded = []
        for s in suffixes:
            samples, weighted, times = [], 0.0, []
            for m in maps(sample["pieces"]):
                if "STEZENIEXI" + s in m:
                    samples.append(number(m["STEZENIEXI" + s]))
                elif "XGI" + s in m:
                    xg = math.exp(sum(math.log(c) for c in samples) / len(samples))
                    fig.check(f"Xg of {len(samples)} samples", m["XGI" + s], xg)
                    times.append(number(m["CZASEXP" + s]))
                    weighted += number(m["XGI" + s]) * times[-1]
                    samples = []
            fig.minutes("the activities", times, SHIFT_MIN)
            fig.check(mean + s, fig.values[mean + s], weighted / SHIFT_MIN)
            fig.check(f"the multiple of {limit + s}", fig.values[multiple + s],
                      number(fig.values[mean + s]) / number(fig.values[limit + s]))
            fig.against(mean + s, fig.values[mean + s], fig.values.get("U" + mean + s, ""), fig.values[limit + s])
            exceeded.append(number(fig.values[multiple + s]) > 1)
        if "R" in suffixes:
            exceeded.append((respirable_silica(fig) or 0) > 1)
        fig.conclusion(any(exceeded), "the concentration")
    return check


def direct_reading(fig, sample):
    """Direct-reading instruments: the shift's mean of the activities' geometric means weighted by their times."""
    rows = [m for m in maps(sample["pieces"]) if "XGI" in m]
    fig.minutes("the activities", [number(r["TIPOB"]) for r in rows], SHIFT_MIN)
    fig.check("CW", fig.values["CW"], sum(number(r["XGI"]) * number(r["TIPOB"]) for r in rows) / SHIFT_MIN)
    fig.check("the multiple of NDS", fig.values["KNDS"], number(fig.values["CW"]) / number(fig.values["NDS"]))
    fig.check("the multiple of NDSCh", fig.values["KNDSCH1"], number(fig.values["CH1"]) / number(fig.values["NDSCH"]))
    fig.against("CW", fig.values["CW"], fig.values.get("UCW", ""), fig.values["NDS"])
    fig.conclusion(max(number(fig.values["KNDS"]), number(fig.values["KNDSCH1"])) > 1, "the concentration")


def noise_table(days):
    def check(fig, sample):
        rows = [m for m in maps(sample["pieces"]) if "WRH" in m]
        noise_tasks(fig, "the table", rows, fig.values, days)
        limits = [("LEX8", NOISE_LEX_LIMIT), ("LMAX", NOISE_LMAX_LIMIT), ("LPIK", NOISE_PEAK_LIMIT)]
        fig.conclusion(any(number(fig.values[name]) > limit for name, limit in limits), "the noise")
    return check


def hot_workstation(fig, sample):
    hot_environment(fig, sample)


def moderate_workstation(fig, sample):
    """PMV and PPD of each task and of the shift; the workstation row gives no metabolic rate of its own."""
    rows = [m for m in maps(sample["pieces"]) if "PMVI" in m]
    times = [number(r["TIPOB"]) for r in rows]
    fig.minutes("the tasks", times, SHIFT_MIN)
    for r in rows:
        ta, tg, va = number(r["TASR"]), number(r["TGSR"]), number(r["VASR"])
        index = pmv(ta, mean_radiant(ta, tg, va), va, number(r["RHSR"]), number(r["METABOLIZMI"]), number(fig.values["CLO"]))
        fig.check(f"PMV of {r['CZYNNOSCH']!r}", r["PMVI"], index)
        fig.check(f"PPD of {r['CZYNNOSCH']!r}", r["PPDI"], ppd(number(r["PMVI"])))
    fig.check("PMV of the shift", fig.values["PMV"], sum(number(r["PMVI"]) * t for r, t in zip(rows, times)) / sum(times))
    fig.check("PPD of the shift", fig.values["PPD"], ppd(number(fig.values["PMV"])))
    fig.conclusion(abs(number(fig.values["PMV"])) > 0.7, "PMV")


def cold_workstation(fig, sample):
    rows = [m for m in maps(sample["pieces"]) if "IREQ1M" in m]
    fig.minutes("the tasks", [number(r["CZASZH"]) for r in rows], SHIFT_MIN)
    for r in [r for r in rows if is_number(r["IREQ1M"])]:
        if number(r["IREQN"]) <= number(r["IREQ1M"]):
            fig.found.append(f"IREQneutral {r['IREQN']} is not above IREQmin {r['IREQ1M']} in {r['CZYNNOSCH']!r}")
        fig.conclusion(number(r["ICLM"]) < number(r["IREQ1M"]), "IREQmin")


def lung_ventilation(fig, sample):
    """Energy by lung ventilation: each task's measured rate times its time, summed over the shift."""
    values = fig.values
    rows = [m for m in maps(sample["pieces"]) if "METB" in m]
    fig.minutes("the tasks", [number(r["TIPOB"]) for r in rows], SHIFT_MIN)
    fig.check("the gross energy of the shift", values["WECB"], sum(number(r["METB"]) * number(r["TIPOB"]) for r in rows))
    fig.check("the net energy of the shift", values["WECN"], sum(number(r["METN"]) * number(r["TIPOB"]) for r in rows))
    fig.check("the mean rate in kJ/min", values["METSRkJ"], number(values["WECB"]) / SHIFT_MIN)
    fig.check("the mean rate in W", values["METSR"], number(values["WECB"]) * 1000 / (SHIFT_MIN * 60))
    fig.conclusion(False, "the energy")


def text_results(fig, sample):
    """The short report gives its results as text: no rows to recompute them from."""


DOMAINS = {
    "noise": noise,
    "noise_weekly": noise_weekly,
    "noise_workstations": noise_workstations,
    "hand_arm_vibration": hand_arm_vibration,
    "whole_body_vibration": whole_body_vibration,
    "hot_environment": hot_environment,
    "moderate_environment": moderate_environment,
    "cold_environment": cold_environment,
    "energy_expenditure": energy_expenditure,
    "lighting": lighting,
    "emergency_lighting": emergency_lighting,
    "environmental_noise": environmental_noise,
    "chemical_agents": chemical_agents,
    "dust": dust,
    "dust_fibres": dust,
    "exposure_summary": exposure_summary,
    "short_report": text_results,
    "chemical_stationary": report_of(per_group(stationary([""]), {"CHEMSTTABNAG"}),
                                     per_group(stationary([""]), {"ChemiaStTabela3B"})),
    "chemical_direct_reading": report_of(per_group(direct_reading, {"CHEMGTTABNAG"}),
                                         per_group(direct_reading, {"ChemiaGtTabela3B"})),
    "chemical_workstations": report_of(per_group(dosimetry([""]), {"ChemiaDiTabela3B"})),
    "dust_stationary": report_of(per_group(stationary(["C"]), {"PYLCASTTABNAG"}, {"PYLCASTTABOCENA"}),
                                 per_group(stationary(["C", "R"]), {"PYLSTTABNAG"}, {"PYLSTTABOCENA"}),
                                 per_group(stationary(["C", "R"]), {"PylStTabela3B"})),
    "dust_workstations": report_of(per_group(dosimetry(["C"]), {"PYLCADOTABNAG"}, {"PYLCADOTABOCENA"}),
                                   per_group(dosimetry(["C", "R"]), {"PylDiTabela3B"})),
    "fibres_workstations": report_of(per_group(dosimetry(["C", "R"]), {"PylWlTabela3B"})),
    "vibration_workstations": report_of(per_group(hand_arm_vibration, {"DrganiaMTabela3B"}),
                                        per_group(whole_body_vibration, {"DrganiaOTabela3B"})),
    "microclimate_workstations": report_of(per_group(hot_workstation, {"MikroklimatGTabela3B"}),
                                           per_group(moderate_workstation, {"MikroklimatUTabela3B"}),
                                           per_group(cold_workstation, {"MikroklimatZTabela3B"})),
    "noise_tables": report_of(per_group(noise_table(1), {"HalasTabela2A"}, {"HalasTabela2E"}),
                              per_group(noise_table(WORKING_DAYS), {"HalasWTabela2A"}, {"HalasWTabela2E"}),
                              per_group(noise_table(WORKING_DAYS), {"HalasWTabela3B"})),
    "energy_ventilation": lung_ventilation,
}


SAMPLE_NAMES = sorted(p.stem for p in SAMPLES.glob("*.json") if p.stem != "common")


def load(name):
    return json.loads((SAMPLES / f"{name}.json").read_text(encoding="utf-8"))


def conclusion_of(sample):
    """The text of the report's assessment, its own value or its piece's; None when the report has none."""
    found = [sample.get("values", {}), *maps(sample["pieces"])]
    texts = [m["OCENAWYNIKOWTXT"] for m in found if "OCENAWYNIKOWTXT" in m]
    return texts[0] if texts else None


# A result whose uncertainty holds its limit complies or not by the decision rule the report states. The verdicts
# checked here follow the measured value alone, so the rule stated is simple acceptance.
DECISION_RULE = re.compile(r"zasad\w* decyzyjn\w*.*prost\w* akceptacj\w*", re.S)


def texts(node):
    if isinstance(node, dict):
        for v in node.values():
            yield from texts(v)
    elif isinstance(node, list):
        for v in node:
            yield from texts(v)
    elif isinstance(node, str):
        yield node


def faults(name, sample=None):
    sample = load(name) if sample is None else sample
    fig = Figures({**load("common"), **sample.get("values", {})}, conclusion_of(sample))
    DOMAINS[name](fig, sample)
    if DOMAINS[name] is not exposure_summary:
        assessment(fig, sample)
    if fig.straddling and not any(DECISION_RULE.search(text) for text in texts(sample)):
        fig.found += [f"{what} straddles its limit, and the report states no decision rule of simple acceptance"
                      for what in fig.straddling]
    return fig.found


def altered(name, change):
    """A sample report with one printed value changed: change(sample) edits it in place."""
    sample = load(name)
    change(sample)
    return sample


def set_cell(column, row, value):
    """Sets a cell of the first repeated table that has the column."""

    def change(sample):
        stack = list(sample["pieces"])
        while stack:
            item = stack.pop(0)
            if isinstance(item, dict) and "repeat" in item and column in item["repeat"].get("columns", []):
                item["repeat"]["rows"][row][item["repeat"]["columns"].index(column)] = value
                return
            if isinstance(item, dict):
                stack = item.get("pieces", []) + stack
        raise AssertionError(f"no table with {column}")

    return change


def set_value(name, value):
    return lambda sample: sample["values"].__setitem__(name, value)


def set_piece_value(piece, name, value, which=0):
    def change(sample):
        pieces = [p for p in sample["pieces"] if isinstance(p, dict) and p.get("piece") == piece]
        pieces[which]["values"][name] = value

    return change


def set_nested_value(piece, name, value):
    """Sets a value of the first piece of that name, in a block too."""
    def change(sample):
        stack = list(sample["pieces"])
        while stack:
            item = stack.pop(0)
            if isinstance(item, dict) and item.get("piece") == piece:
                item["values"][name] = value
                return
            if isinstance(item, dict):
                stack = [p for run in item.get("blocks", {}).values() for p in run] + item.get("pieces", []) + stack
        raise AssertionError(f"no piece {piece}")

    return change


def set_table_value(table, name, value):
    """Sets a value of a whole-layout table's entry."""
    def change(sample):
        [entry] = [e for e in sample["tables"] if isinstance(e, dict) and e["table"] == table]
        entry["values"][name] = value

    return change


def edit_conclusion(old, new):
    """Rewrites part of the assessment text."""

    def change(sample):
        for values in maps(sample["pieces"]):
            if "OCENAWYNIKOWTXT" in values:
                assert old in values["OCENAWYNIKOWTXT"], old
                values["OCENAWYNIKOWTXT"] = values["OCENAWYNIKOWTXT"].replace(old, new)
                return
        raise AssertionError("no assessment text")

    return change


class SampleFiguresTest(unittest.TestCase):
    def test_every_sample_report_is_recomputed(self):
        # A new sample needs its entry in DOMAINS: the check its figures follow, a domain's or one of its own.
        self.assertEqual(SAMPLE_NAMES, sorted(DOMAINS))

    def test_every_figure_follows_from_its_rows(self):
        for name in DOMAINS:
            with self.subTest(name):
                self.assertEqual(faults(name), [])

    def test_the_gallery_shows_a_limit_exceeded_and_one_kept(self):
        verdicts = set()
        for name in DOMAINS:
            sample = load(name)
            text = conclusion_of(sample)
            if text is not None:
                verdicts.add(EXCEEDS.search(text) is not None)
        self.assertEqual(verdicts, {True, False})

    def test_a_conclusion_says_whether_a_limit_is_exceeded(self):
        cases = [  # conclusion, whether the figures exceed a limit, whether a fault is found
            ("Stężenie przekracza wartość NDS.", True, False),
            ("Stężenie nie przekracza wartości NDS.", False, False),
            ("Stężenie nie przekracza wartości NDS.", True, True),
            ("Stężenie przekracza wartość NDS.", False, True),
            ("Wyniki oceniono.", False, True),
        ]
        for text, exceeded, faulty in cases:
            with self.subTest(f"{text} {exceeded}"):
                fig = Figures({}, text)
                fig.conclusion(exceeded, "the concentration")
                self.assertEqual(bool(fig.found), faulty, fig.found)

    def test_each_wrong_figure_is_found(self):
        # Each case breaks one figure of a sound sample the way the faults of old samples did.
        cases = [
            ("noise", set_value("LEX8", "86,4"), "the report: LEX: 86,4 printed, the rows give 90,5"),
            ("noise", set_cell("WUDH", 4, "33,5"), "'Gratowanie krawędzi szlifierką kątową Makita GA9020"),
            ("noise", set_cell("TEH", 0, "30"), "the times add up to 485 min, not 480 min"),
            ("noise", set_value("OCENAWYNIKOWTXT", "Poziom nie przekracza NDN."), "the noise exceeds its limit"),
            ("noise_weekly", set_value("LEX8", "87,8"), "LEX: 87,8 printed, the rows give 87,9"),
            ("noise_workstations", set_piece_value("HalasTabela3B", "LMAX", "101,3", 2), "LAmax: 101,3 printed"),
            ("environmental_noise", set_piece_value("HSRTABWPUNKT", "LED", "46,8"), "the emission: 46,8 printed"),
            ("environmental_noise", set_piece_value("HSRTABWPUNKT", "TPD", "16"), "works 16 h in a reference time"),
            ("environmental_noise", set_piece_value("HSRTABWZRUDLO", "LED", "39,8", 1), "printed where the background"),
            ("environmental_noise", set_piece_value("HSROPODSWIEDZ", "LHD", "44,9", 3), "with no measurement"),
            ("hand_arm_vibration", set_value("A8VL", "3,12"), "A(8), hand L: 3,12 printed, the rows give 5,48"),
            ("hand_arm_vibration", set_cell("AVL", 0, "7,70"), "7,70 printed, the rows give 7,69"),
            ("whole_body_vibration", set_value("A8HX", "0,44"), "A(8) of axis X: 0,44 printed, the rows give 0,61"),
            ("hot_environment", set_cell("WBGTI", 0, "31,7"), "31,7 printed, the rows give 33,2"),
            ("hot_environment", set_value("METABOLIZM", "235"), "235 printed, the rows give 219"),
            ("moderate_environment", set_cell("PMVI", 0, "+0,68"), "+0,68 printed, the rows give 1,35"),
            ("moderate_environment", set_value("METABOLIZM", "115 (1,9 met)"), "in met: 1,9 printed"),
            ("cold_environment", set_cell("IREQN", 0, "2,9"), "IREQneutral 2,9 is not above IREQmin 3,0"),
            ("cold_environment", set_value("TWC", "−31,8"), "tWC: −31,8 printed, the rows give −43,8"),
            ("energy_expenditure", set_cell("WEJN", 0, "4,4"), "4,4 printed, the rows give 1540,5"),
            ("energy_expenditure", set_value("WECB", "6472"), "the gross energy of the shift: 6472 printed"),
            ("lighting", set_cell("ENDN", 0, "300"), "'300' printed where '500' stands elsewhere"),
            ("lighting", set_cell("EOCENA", 3, "TAK"), "'TAK' printed where 'NIE' stands elsewhere"),
            ("emergency_lighting", set_piece_value("OCENAWYNIKOW", "OCENAWYNIKOWTXT", "Wymagania spełnione."),
             "the conclusion does not name 'Przy gaśnicy proszkowej GP-6"),
            ("chemical_agents", set_value("KNDSCH1", "0,59"), "a multiple of an NDSCh that the agent does not have"),
            ("exposure_summary", set_nested_value("OCENATABWYDM", "KROTNOSCA8OCENADM", "1,74"),
             "KROTNOSCA8OCENADM: 1,74 printed, the rows give 1,47"),
            ("exposure_summary", set_nested_value("OCENATABWYHW", "KROTNOSCRUOCENAHW", "1,05"),
             "KROTNOSCRUOCENAHW: 1,05 printed, the rows give 1,32"),
            ("exposure_summary", set_nested_value("OCENATABWYMU", "WSKAZNIKPPDOCENA", "12,4"),
             "PPD: 12,4 printed, the rows give 8,7"),
            ("exposure_summary", set_value("OCENAWYNIKOWTXT", "Wskaźniki nie przekraczają wartości dopuszczalnych."),
             "the conclusion does not say that an exposure exceeds its limit"),
            ("exposure_summary", set_table_value("OCENATABLICA", "KROTNOSCA30OCENADO", "0,41"),
             "KROTNOSCA30OCENADO: 0,41 printed, the rows give 0,14"),
            ("hand_arm_vibration", set_piece_value("OCENAWYNIKOW", "WSKAZNIKA8OCENADM", "6,17"),
             "WSKAZNIKA8OCENADM: '6,17' printed where '6,71' stands elsewhere"),
            ("dust", set_value("CWC", "4,37"), "CWC: 4,37 printed, the rows give 6,27"),
            # Samples over several shifts averaged over their own time, as the old reports did.
            ("chemical_agents", set_cell("TIPOB", 0, "95"), "the samples of CW: the times add up to 545 min"),
            ("dust", edit_conclusion("Stężenie krystalicznej krzemionki we frakcji respirabilnej, obliczone z jej "
                                     "zawartości 6,1 %, wynosi 0,113 mg/m³ i przekracza wartość NDS 0,1 mg/m³ "
                                     "(krotność 1,13); krzemionka krystaliczna jest czynnikiem rakotwórczym. ", ""),
             "does not assess respirable crystalline silica, 0,113 mg/m³"),
            ("dust", edit_conclusion("0,113 mg/m³ i przekracza", "0,113 mg/m³ i nie przekracza"),
             "misjudges respirable crystalline silica, 0,113 mg/m³ against 0,1 mg/m³"),
            ("chemical_agents", edit_conclusion("raz w roku", "raz na 6 miesięcy"),
             "the conclusion gives [6] months, the rule once in 12 months"),
            ("dust_fibres", edit_conclusion("raz na 3 miesiące", "raz na 2 lata"),
             "the conclusion gives [24] months, the rule once in 3 months"),
            ("dust", edit_conclusion("raz na 3 miesiące", "raz w roku"), "the rule once in 3 months"),
            ("dust_fibres", set_piece_value("PYLWLTABOWY", "STEZENIEXIR", "< 0,05", -1),
             "CWR: 0,0070 printed, the rows give 0,0117"),
            ("lighting", set_cell("EMINPN", 2, "500"), "stole kreślarskim': 500 printed, the rows give 525"),
            ("hand_arm_vibration", edit_conclusion("zasady decyzyjnej prostej akceptacji", "zasady"),
             "A(30), hand L: 11,26 ± 2,36 against 11,2 straddles its limit"),
            ("lighting", edit_conclusion("zasady decyzyjnej", "zasady"), "ESR of 'Pisanie ręczne, czytanie dokumentów "
             "papierowych': 496 ± 35 against 500 straddles its limit"),
            ("emergency_lighting", edit_conclusion("zasady decyzyjnej", "zasady"), "1,1 ± 0,2 against 1,0 straddles"),
            ("noise_workstations", edit_conclusion("zasady decyzyjnej", "zasady"), "LEX8: 86,5 ± 1,9 against 85"),
            ("noise", set_value("ULEX8", "± 5,6"), "LEX8: 90,5 ± 5,6 against 85 straddles its limit"),
            ("whole_body_vibration", edit_conclusion("zasady decyzyjnej", "zasady"), "A(8): 0,67 ± 0,14 against 0,8"),
            ("chemical_agents", set_value("UCW", "± 0,080"), "CW: 0,130 ± 0,080 against 0,2 straddles its limit"),
            ("hot_environment", set_value("WBGTODNIESIENIA", "29,5"), "WBGTeff: 28,8 ± 0,8 against 29,5 straddles"),
            ("cold_environment", set_value("CLO", "2,4"), "IREQmin: 0,34 ± 0,05 against 0,37 straddles its limit"),
            ("environmental_noise", set_value("WSPROZH", "U – niepewność rozszerzona."),
             "P3 (N): the result: 39,5 ± 2,7 against 40 straddles its limit"),
            # Reports of several tables or workstations: each block against its own rows.
            ("chemical_stationary", set_piece_value("ChemiaStTabela3D", "XGI", "70,1"), "Xg of 3 samples: 70,1"),
            ("chemical_stationary", set_value("CW", "31,2"), "CW: 31,2 printed, the rows give 29,7"),
            ("chemical_direct_reading", set_value("KNDSCH1", "0,52"), "the multiple of NDSCh: 0,52 printed"),
            ("dust_stationary", set_piece_value("PYLSTTABOCENA", "CWR", "1,12"), "CWR: 1,12 printed, the rows give 1,06"),
            ("dust_workstations", set_piece_value("PylDiTabela3B", "CWR", "0,81"), "CWR: 0,81 printed, the rows give 0,71"),
            ("noise_tables", set_piece_value("HalasWTabela3B", "LEX8", "88,3"), "LEX: 88,3 printed, the rows give 89,3"),
            ("noise_tables", set_piece_value("HalasTabela2E", "LMAX", "110,4"), "LAmax: 110,4 printed"),
            ("vibration_workstations", set_piece_value("DrganiaOTabela3B", "A8HZ", "0,66", 1), "A(8) of axis Z: 0,66"),
            ("microclimate_workstations", set_piece_value("MikroklimatUTabela3B", "PMV", "+0,35"), "PMV of the shift"),
            ("microclimate_workstations", set_piece_value("MikroklimatGTabela3B", "WBGTEFF", "26,1"), "WBGTeff of the"),
            ("fibres_workstations", set_piece_value("OCENAWYNIKOW", "OCENAWYNIKOWTXT", "Średnie stężenia przekraczają NDS."),
             "keeps within its limit"),
            ("energy_ventilation", set_value("WECB", "8120"), "the gross energy of the shift: 8120 printed"),
            ("dust_stationary", edit_conclusion("0,006 mg/m³ i nie przekracza", "0,006 mg/m³ i przekracza"),
             "misjudges respirable crystalline silica, 0,006 mg/m³"),
            ("dust_stationary", edit_conclusion("zasady decyzyjnej", "zasady"),
             "Piekarz – dzieżowy (kod 751201): CWC: 3,36 ± 0,67 against 4 straddles its limit"),
            ("vibration_workstations", edit_conclusion("zasady decyzyjnej", "zasady"),
             "A(8), hand P: 3,39 ± 0,71 against 2,8 straddles its limit"),
        ]
        for name, change, message in cases:
            with self.subTest(f"{name}: {message}"):
                self.assertIn(message, "\n".join(faults(name, altered(name, change))))


if __name__ == "__main__":
    sys.exit(unittest.main())
