#!/usr/bin/env python3
"""Opens the two documents with formula objects (HSROWSTEPF and HalasSrodowiskowy) in a real reader, LibreOffice.

1. Each document, and an environmental-noise report assembled from its pieces as the host does it, converts to .odt
   where each of its ten objects has become an editable formula whose content is the formula the report means.
2. Each document with every object replaced by its displayed result, as a reader without an equation editor
   shows it, converts to .odt with ten pictures of their stated size, and to PDF where each picture's text is
   drawn after the sentence that introduces it (and is missing when the pictures are left out).

usage: formula_reader_check.py <templates folder> <expected formulas program> <formula check script>

The expected formulas program prints one line per formula: its description, a tab, its StarMath text. The formula
check script is the formula library's own LibreOffice check, whose comparison of formula texts is reused here.
Exits 77 (skipped) when soffice or the poppler tools are missing.
"""

import importlib.util
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import reader_check as rc  # noqa: E402  (the shared reader helpers live next to this script)

SKIPPED = 77
DOCUMENTS = ("HSROWSTEPF", "HalasSrodowiskowy")
FORMULAS = 10
TWIPS_PER_INCH = 1440

# The report as the host joins it: the opening document, the bodies of the marked pieces, the closers as they are.
REPORT = ["HSROWSTEPA",
          "HSROWSTEPAZRODLANAG", "HSROWSTEPAZRODLA", "HSROWSTEPAZRODLA", "HSROWSTEPAZRODLAEND",
          "HSROWSTEPB", "HSROWSTEPPUNKTYNAG", "HSROWSTEPPUNKTY", "HSROWSTEPPUNKTY", "HSROWSTEPPUNKTYEND",
          "HSROWSTEPC", "HSROWYPNAG", "HSROWYPWIERSZE", "HSROWYPEND",
          "HSROWSTEPD", "HSROWARMETNAG", "HSROWARMETPKT", "HSROWARMETEND",
          "HSROWSTEPE", "HSRTABA", "HSRTABNAG", "HSRTABWPUNKT", "HSRTABWWYNIK", "HSRTABWZRUDLO", "HSRTABWNC",
          "HSRTABWWYNIKNOC", "HSRTABWNC_P", "HSRTABEND", "HSRTABOBJ",
          "HSROWSTEPF", "HSROPODSNAG", "HSROPODSWIEDZ", "HSROPODSWIENO", "HSROPODSEND"]

failures = []


def fail(message):
    failures.append(message)


def load_module(path):
    spec = importlib.util.spec_from_file_location("formula_check", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def groups(src, opening):
    """Source ranges of the groups that begin with `opening`, e.g. "{\\object"."""
    found, at = [], src.find(opening)
    while at >= 0:
        depth, i = 0, at
        while True:
            c = src[i]
            if c == "\\":
                i += 2
                continue
            depth += {"{": 1, "}": -1}.get(c, 0)
            if depth == 0:
                break
            i += 1
        found.append((at, i + 1))
        at = src.find(opening, i + 1)
    return found


def replace_objects(src, keep_picture):
    out = src
    for begin, end in reversed(groups(src, "{\\object")):
        picture = groups(src[begin:end], "{\\pict")[0]
        kept = src[begin + picture[0]:begin + picture[1]] if keep_picture else ""
        out = out[:begin] + kept + out[end:]
    return out


def formulas_in_odt(odt):
    """The StarMath text of each formula object, in document order."""
    with zipfile.ZipFile(odt) as z:
        body = z.read("content.xml").decode("utf-8")
        texts = []
        for name in re.findall(r'<draw:object [^>]*xlink:href="\./(Object \d+)"', body):
            content = z.read(name + "/content.xml").decode("utf-8")
            found = re.search(r'<annotation encoding="StarMath 5.0">(.*?)</annotation>', content, re.S)
            text = found.group(1) if found and "<math" in content else ""
            texts.append(text.replace("&quot;", '"').replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))
        return texts


def check_formulas(label, odt, expected, normalise):
    if not odt.exists():
        fail(f"{label}: the reader could not open it")
        return
    found = formulas_in_odt(odt)
    if len(found) != len(expected):
        fail(f"{label}: {len(found)} editable formulas, expected {len(expected)}")
        return
    for number, (text, (_, formula)) in enumerate(zip(found, expected), 1):
        if normalise(text) != normalise(formula):
            fail(f"{label}: formula {number} reads {text!r}, expected {formula!r}")


def picture_sizes(src):
    return [(int(w), int(h)) for w, h in re.findall(r"\\picwgoal(\d+)\\pichgoal(\d+)", src)]


TWIPS_PER_UNIT = {"in": 1440.0, "cm": 1440 / 2.54, "mm": 144 / 2.54, "pt": 20.0, "pc": 240.0, "px": 15.0}


def length_in_twips(length):
    """An ODF length such as "1.5in", "4.743cm" or "12pt", in twips."""
    match = re.fullmatch(r"([\d.]+)([a-z]+)", length)
    if not match or match.group(2) not in TWIPS_PER_UNIT:
        raise ValueError(f"unreadable length {length!r}")
    return float(match.group(1)) * TWIPS_PER_UNIT[match.group(2)]


def check_pictures_odt(label, odt, sizes):
    if not odt.exists():
        fail(f"{label}: the reader could not open it")
        return
    with zipfile.ZipFile(odt) as z:
        body = z.read("content.xml").decode("utf-8")
    # The reader writes lengths in the unit of the locale it runs in (inches, centimetres...).
    frames = re.findall(r'<draw:frame [^>]*svg:width="([^"]+)" svg:height="([^"]+)"[^>]*>\s*<draw:image', body)
    if len(frames) != len(sizes):
        fail(f"{label}: {len(frames)} pictures shown, expected {len(sizes)}")
        return
    for number, ((width, height), (goal_w, goal_h)) in enumerate(zip(frames, sizes), 1):
        shown = (length_in_twips(width), length_in_twips(height))
        if abs(shown[0] - goal_w) > 0.05 * goal_w or abs(shown[1] - goal_h) > 0.05 * goal_h:
            fail(f"{label}: picture {number} shown {shown[0]:.0f} x {shown[1]:.0f} twips, stated {goal_w} x {goal_h}")


def pdf_text(pdf):
    if not pdf.exists():
        return None
    out = subprocess.run(["pdftotext", "-raw", str(pdf), "-"], stdout=subprocess.PIPE, check=False).stdout
    return re.sub(r"\s", "", out.decode("utf-8", errors="replace"))


def segments(text, expected):
    """The text after each formula's description, up to the next description (the last one to the end)."""
    starts = []
    for description, _ in expected:
        key = re.sub(r"\s", "", description)[:40]
        at = text.find(key, starts[-1] if starts else 0)
        if at < 0:
            return None
        starts.append(at + len(re.sub(r"\s", "", description)))
    ends = [text.find(re.sub(r"\s", "", d)[:40], s) for (d, _), s in zip(expected[1:], starts)] + [len(text)]
    return [text[s:e] for s, e in zip(starts, ends)]


def check_pictures_pdf(label, with_pictures, without, expected, normalise):
    shown, bare = pdf_text(with_pictures), pdf_text(without)
    if shown is None or bare is None:
        fail(f"{label}: the reader could not print it")
        return
    shown_parts, bare_parts = segments(shown, expected), segments(bare, expected)
    if shown_parts is None or bare_parts is None:
        fail(f"{label}: the sentences before the formulas are not all printed")
        return
    for number, ((_, formula), part, bare_part) in enumerate(zip(expected, shown_parts, bare_parts), 1):
        left = re.sub(r"[^A-Za-z0-9]", "", normalise(formula.split(" = ")[0]))
        if left not in part or len(part) <= len(bare_part):
            fail(f"{label}: picture {number} is not drawn after its sentence (looked for {left!r})")


def piece(sources, name):
    """What the host pastes of a template: the body between the markers, or a fragment as it is."""
    src = sources[name]
    return rc.body_between_markers(src) if "<SZABLONSTOP>" in src else src


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    for tool in ("soffice", "pdftotext"):
        if shutil.which(tool) is None:
            print(f"SKIPPED: {tool} is not installed, so the formula objects cannot be opened in a real reader")
            return SKIPPED
    folder = Path(sys.argv[1])
    lines = subprocess.run([sys.argv[2]], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8").splitlines()
    expected = [tuple(line.split("\t", 1)) for line in lines if line]
    normalise = load_module(sys.argv[3]).normalise
    if len(expected) != FORMULAS:
        fail(f"{len(expected)} expected formulas, not {FORMULAS}")
    sources = {p.stem: p.read_text(encoding="ascii") for p in folder.glob("*.rtf")}

    with tempfile.TemporaryDirectory(prefix="formula-reader-") as work:
        work = Path(work)
        profile, out = work / "profile", work / "out"
        documents = {}
        for name in DOCUMENTS:
            documents[name] = sources[name]
            documents[name + "_pictures"] = replace_objects(sources[name], keep_picture=True)
            documents[name + "_bare"] = replace_objects(sources[name], keep_picture=False)
        documents["assembled_report"] = "\r\n".join([sources["STARTDNS"]] + [piece(sources, n) for n in REPORT] + ["}"])
        paths = []
        for name, src in documents.items():
            path = work / f"{name}.rtf"
            path.write_bytes(src.encode("ascii"))
            paths.append(path)
        rc.convert(profile, "odt", paths, out)
        rc.convert(profile, "pdf", [work / f"{n}{v}.rtf" for n in DOCUMENTS for v in ("_pictures", "_bare")], out)

        for name in DOCUMENTS + ("assembled_report",):
            check_formulas(name, out / f"{name}.odt", expected, normalise)
        for name in DOCUMENTS:
            check_pictures_odt(f"{name} as pictures", out / f"{name}_pictures.odt", picture_sizes(sources[name]))
            check_pictures_pdf(f"{name} as pictures", out / f"{name}_pictures.pdf", out / f"{name}_bare.pdf",
                               expected, normalise)

    for message in failures:
        print("FAIL: " + message)
    if failures:
        return 1
    print(f"formula objects: {FORMULAS} editable formulas in each of {', '.join(DOCUMENTS)} and in an assembled "
          f"report; their pictures shown at their size, each after its sentence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
