#!/usr/bin/env python3
"""Shows a template or a sample report as printed pages: assembles the RTF as the host program does, has LibreOffice
print it to PDF and turns the pages into PNG pictures.

usage: preview.py [--out DIR] [--rtf-only] NAME...
       preview.py [--out DIR] [--rtf-only] --all

NAME is a sample report (a file samples/NAME.json, or the path of such a file) or a template (HALASTABNAG,
STARTDNS, HalasSrodowiskowy ...). --all takes every sample report, as the gallery of the test command does.
A sample report's whole-layout tables are written beside it as NAME-TABLE.
Writes NAME.rtf, NAME.pdf and NAME-<page>.png into DIR (build-preview/ in the repository unless given) and prints
their paths. --rtf-only writes the assembled RTF and nothing else (for other readers to load).
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import report

PNG_RESOLUTION = 80  # dots per inch: a page of A4 is about 660 by 930 pixels, enough to read a table's cells.


def render(rtf_files, outdir):
    """Prints the RTF files to PDF with LibreOffice under a private profile and each PDF's pages to PNG pictures.
    Returns {stem: (pdf path or None, [png paths])}; soffice says nothing when a file fails, so a missing PDF is
    the sign."""
    outdir.mkdir(parents=True, exist_ok=True)
    profile = Path(tempfile.mkdtemp(prefix="preview-profile-"))
    try:
        report.libreoffice.convert(profile, "pdf", list(rtf_files), outdir)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    shown = {}
    for rtf in rtf_files:
        pdf = outdir / f"{rtf.stem}.pdf"
        if not pdf.exists() or pdf.stat().st_size == 0:
            shown[rtf.stem] = (None, [])
            continue
        for old in outdir.glob(f"{rtf.stem}-*.png"):
            old.unlink()
        subprocess.run(["pdftoppm", "-png", "-r", str(PNG_RESOLUTION), str(pdf), str(outdir / rtf.stem)], check=True)
        shown[rtf.stem] = (pdf, sorted(outdir.glob(f"{rtf.stem}-*.png")))
    return shown


def assemble(sources, name):
    """[(stem, rtf)] of a sample report and the whole-layout tables it fills (stem "report-Table"), or of a template;
    warns on stderr of a template's tokens left without a sample value."""
    path = Path(name)
    if path.suffix == ".json" or (report.SAMPLES / f"{name}.json").exists():
        path = path if path.suffix == ".json" else report.SAMPLES / f"{name}.json"
        sample = report.load_json(path)
        tables = [(f"{path.stem}-{table}", rtf) for table, rtf in report.table_documents(sources, sample)]
        return [(path.stem, report.assemble_sample(sources, sample))] + tables
    rtf, missing = report.assemble_template(sources, name)
    if missing:
        print(f"{name}: no sample value for " + ", ".join(f"<{n}>" for n in sorted(missing)), file=sys.stderr)
    return [(name, rtf)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("names", nargs="*", metavar="NAME")
    parser.add_argument("--all", action="store_true", help="every sample report")
    parser.add_argument("--out", type=Path, default=report.REPO / "build-preview")
    parser.add_argument("--rtf-only", action="store_true", help="write the assembled RTF only")
    parser.add_argument("--templates", type=Path, default=report.TEMPLATES)
    args = parser.parse_args(argv)
    names = report.sample_names() if args.all else args.names
    if not names:
        parser.error("name a sample report or a template, or give --all")

    sources = report.load_templates(args.templates)
    args.out.mkdir(parents=True, exist_ok=True)
    written = []
    try:
        for name in names:
            for stem, rtf in assemble(sources, name):
                path = args.out / f"{stem}.rtf"
                path.write_text(rtf, encoding="ascii", newline="")
                written.append(path)
    except report.SampleError as error:
        print(f"preview: {error}", file=sys.stderr)
        return 1
    if args.rtf_only:
        for path in written:
            print(path)
        return 0
    if shutil.which("soffice") is None or shutil.which("pdftoppm") is None:
        print("preview: needs soffice and pdftoppm (apt-get install libreoffice-writer-nogui poppler-utils)",
              file=sys.stderr)
        return 1
    status = 0
    for stem, (pdf, pngs) in render(written, args.out).items():
        if pdf is None:
            print(f"preview: LibreOffice could not print {stem}.rtf", file=sys.stderr)
            status = 1
            continue
        print(pdf)
        for png in pngs:
            print(png)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
