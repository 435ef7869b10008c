#!/usr/bin/env python3
"""Checks the formula objects with a real reader, LibreOffice.

Usage: libreoffice_check.py PATH_TO_equation_sample

1. A document with all the formula objects converts to .odt, where each object must have become an
   editable formula ("Object N/content.xml" with MathML) whose StarMath text is the formula written.
2. The same document converts to PDF, where each formula must appear on the page.
3. A document holding only the objects' metafile pictures converts to PDF, where each picture must
   be drawn: one separate patch of ink per picture, about as wide as the picture says it is, and
   its letters on the page.

Exits 77 (skipped) when soffice is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

SKIPPED = 77
DPI = 50
TWIPS_PER_INCH = 1440


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def normalise(starmath):
    """Reduces StarMath to its essentials: identifiers, numbers, operators and structure words.

    LibreOffice's import adds font sizes, quotes and its own script words (rSub, cSup); these and
    spacing, braces and bracket words are not part of what the formula says."""
    s = re.sub(r"\bsize\s*\d+", " ", starmath)
    s = s.replace("%DELTA", "\u0394").replace("%sigma", "\u03c3")
    for words, sign in ((r"rSub|cSub|lSub|from", "_"), (r"rSup|cSup|lSup|to", "^")):
        s = re.sub(r"\b(?:%s)\b" % words, sign, s)
    s = re.sub(r"\bSum\b", "sum", s)
    s = re.sub(r"\b(?:left|right)\b", " ", s)
    return re.sub(r"[\s{}\"]", "", s)


def run(args, timeout=180):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    if result.returncode != 0:
        fail("%s exited with %d: %s" % (args[0], result.returncode, result.stdout.decode(errors="replace")))
    return result.stdout


def convert(work, target, files):
    profile = "file://" + os.path.join(work, "profile")
    run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", target,
         "--outdir", os.path.join(work, "out")] + files)
    outputs = []
    for name in files:
        out = os.path.join(work, "out", os.path.splitext(os.path.basename(name))[0] + "." + target)
        if not os.path.exists(out):  # soffice exits 0 even when it could not load a file
            fail("LibreOffice did not convert %s to %s" % (name, target))
        outputs.append(out)
    return outputs


def check_odt(odt, expected):
    with zipfile.ZipFile(odt) as z:
        body = z.read("content.xml").decode("utf-8")
        objects = re.findall(r'<draw:object [^>]*xlink:href="\./(Object \d+)"', body)
        if len(objects) != len(expected):
            fail("%d formula objects in the converted document, expected %d" % (len(objects), len(expected)))
        for number, (name, formula) in enumerate(zip(objects, expected), 1):
            content = z.read(name + "/content.xml").decode("utf-8")
            if "<math" not in content:
                fail("formula %d (%s) holds no MathML" % (number, name))
            found = re.search(r'<annotation encoding="StarMath 5.0">(.*?)</annotation>', content, re.S)
            if not found:
                fail("formula %d (%s) has no StarMath annotation" % (number, name))
            text = found.group(1).replace("&quot;", '"').replace("&lt;", "<").replace("&gt;", ">")
            text = text.replace("&amp;", "&")
            if normalise(text) != normalise(formula):
                fail("formula %d reads\n  %s\nexpected\n  %s\n(normalised %s vs %s)"
                     % (number, text, formula, normalise(text), normalise(formula)))
    print("odt: %d editable formulas, each with the expected content" % len(expected))


def check_formula_pdf(pdf, expected):
    text = re.sub(r"\s", "", run(["pdftotext", pdf, "-"]).decode("utf-8"))
    text = text.replace("\u2212", "-")
    for number, formula in enumerate(expected, 1):
        left = normalise(formula.split(" = ")[0]).replace("_", "")
        if left + "=" not in text:
            fail("formula %d: '%s=' not found in the PDF text" % (number, left))
    print("pdf: all %d formulas shown" % len(expected))


def ink_bands(pgm_bytes):
    """Rows of a P5 grey map grouped into bands of ink; returns (top, bottom, left, right) per band."""
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", pgm_bytes)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = pgm_bytes[header.end():]
    bands, current, blank_run = [], None, 0
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        inked = [x for x in range(width) if row[x] < 128]
        if inked:
            if current is None:
                current = [y, y, inked[0], inked[-1]]
            current[1] = y
            current[2] = min(current[2], inked[0])
            current[3] = max(current[3], inked[-1])
            blank_run = 0
        elif current is not None:
            blank_run += 1
            if blank_run > 6:  # pictures are a third of an inch apart, gaps inside one are smaller
                bands.append(tuple(current))
                current, blank_run = None, 0
    if current is not None:
        bands.append(tuple(current))
    return bands


def check_pictures(work, pdf, sizes, expected):
    prefix = os.path.join(work, "page")
    run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix])
    bands = []
    for page in sorted(f for f in os.listdir(work) if f.startswith("page") and f.endswith(".pgm")):
        with open(os.path.join(work, page), "rb") as f:
            bands += ink_bands(f.read())
    if len(bands) != len(sizes):
        fail("%d drawn pictures found on the pages, expected %d" % (len(bands), len(sizes)))
    for number, ((top, bottom, left, right), (width, height)) in enumerate(zip(bands, sizes), 1):
        drawn = right - left + 1
        wanted = width * DPI / TWIPS_PER_INCH
        if not 0.6 * wanted <= drawn <= 1.1 * wanted:
            fail("picture %d is drawn %d pixels wide, its size says %.0f" % (number, drawn, wanted))
        if bottom - top + 1 > 1.2 * height * DPI / TWIPS_PER_INCH + 2:
            fail("picture %d is drawn taller than its size" % number)
    # The pictures' letters and digits come out as text, picture after picture; the Symbol font's
    # signs may not, so only each formula's left-hand side is looked for, in order.
    text = re.sub(r"\s", "", run(["pdftotext", "-raw", pdf, "-"]).decode("utf-8"))
    position = 0
    for number, formula in enumerate(expected, 1):
        left = re.sub(r"[^A-Za-z0-9]", "", normalise(formula.split(" = ")[0]))
        found = text.find(left, position)
        if found < 0:
            fail("picture %d: its text '%s' is not drawn" % (number, left))
        position = found + len(left)
    print("pictures: all %d metafile pictures drawn at their size, with their text" % len(sizes))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if shutil.which("soffice") is None:
        print("SKIPPED: soffice (LibreOffice) is not installed, so the formula objects cannot be checked")
        return SKIPPED
    for tool in ("pdftotext", "pdftoppm"):
        if shutil.which(tool) is None:
            print("SKIPPED: %s (poppler-utils) is not installed" % tool)
            return SKIPPED
    with tempfile.TemporaryDirectory(prefix="equation-check-") as work:
        run([sys.argv[1], work])
        with open(os.path.join(work, "formulas.txt"), encoding="utf-8") as f:
            expected = [line.rstrip("\n") for line in f if line.strip()]
        with open(os.path.join(work, "pictures.txt"), encoding="utf-8") as f:
            sizes = [tuple(int(v) for v in line.split()) for line in f if line.strip()]
        formulas = os.path.join(work, "formulas.rtf")
        pictures = os.path.join(work, "pictures.rtf")
        check_odt(convert(work, "odt", [formulas])[0], expected)
        formula_pdf, picture_pdf = convert(work, "pdf", [formulas, pictures])
        check_formula_pdf(formula_pdf, expected)
        check_pictures(work, picture_pdf, sizes, expected)
    return 0


if __name__ == "__main__":
    sys.exit(main())
