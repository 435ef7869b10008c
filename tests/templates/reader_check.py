#!/usr/bin/env python3
"""Opens the report templates in a real RTF reader (LibreOffice, headless) and checks what it shows.

Every complete document is converted to text in one batch; each must show its instruction paragraphs, its markers
and its tokens, with the Polish letters right. Opening documents never close their outermost group, so each is
tested the way a report is assembled from it: followed by a body and the closing brace. Finally a sample report is
assembled as the host program does it (an opening document, bodies cut from between the markers of marked
documents, fragments, the closing brace) and must convert and show its tables.

usage: reader_check.py <templates folder>
"""

import html
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

EDIT_ONLY = "Możesz edytować wyłącznie tekst między czerwonymi znacznikami"
TOKEN = re.compile(r"<<<TabPodstawa>>>|<[A-Za-z0-9]+>")
# A word of RTF text holding at least one \'xx escape, not the tail of a control word.
ESCAPED_WORD = re.compile(r"(?<![\\A-Za-z0-9])(?:[A-Za-z]|\\'[0-9a-f]{2})*\\'[0-9a-f]{2}(?:[A-Za-z]|\\'[0-9a-f]{2})*")
TEST_BODY = "\\pard\\plain {\\f16 Tre\\'9c\\'e6 dokumentu testowego\\par }"
TEST_BODY_TEXT = "Treść dokumentu testowego"

failures = []


def fail(message):
    failures.append(message)


def unescape(rtf_word):
    return re.sub(r"\\'([0-9a-f]{2})", lambda m: bytes([int(m.group(1), 16)]).decode("cp1250"), rtf_word)


def group_depth(src):
    plain = re.sub(r"\\[\\{}]", "", src)
    return plain.count("{") - plain.count("}")


def kind_of(src):
    if not src.startswith("{\\rtf1"):
        return "fragment"
    if group_depth(src) == 1:
        return "opening"
    return "marked" if "<SZABLONSTART" in src else "whole"


def body_between_markers(src):
    start = re.search(r"<SZABLONSTARTT?>\\par \}", src)
    stop = src.rfind("\\pard", 0, src.index("<SZABLONSTOP>"))
    return src[start.end():stop]


# One soffice run converts a batch in a single process, but LibreOffice 7.4 here quietly stopped after 247
# documents of a longer list (exit code 0, no message), so long lists go in batches of this size.
BATCH = 120


def convert(profile, target, files, outdir):
    outdir.mkdir(parents=True, exist_ok=True)
    for first in range(0, len(files), BATCH):
        command = ["soffice", f"-env:UserInstallation={profile.as_uri()}", "--headless", "--convert-to", target,
                   "--outdir", str(outdir)] + [str(f) for f in files[first:first + BATCH]]
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=900, check=False)


def words(text):
    # Writer shows a run of spaces with narrow fixed spaces between them; compare words, not spacing.
    return " ".join(re.split(r"[\s\u2000-\u200a]+", text))


def family_sources(script, doc, in_family, expected_count):
    """The templates folder given on the command line, read whole, and the names of one group of families in it;
    None (after saying why) when the check cannot run."""
    if len(sys.argv) != 2:
        print(doc)
        return None
    if shutil.which("soffice") is None:
        print(f"{script}: soffice not found; install LibreOffice Writer "
              "(apt-get install --no-install-recommends libreoffice-writer-nogui)")
        return None
    sources = {p.stem: p.read_text(encoding="ascii") for p in sorted(Path(sys.argv[1]).glob("*.rtf"))}
    family = sorted(n for n in sources if in_family(n))
    if len(family) != expected_count:
        fail(f"{len(family)} documents in these families, expected {expected_count}")
    return sources, family


def write_complete(family, sources, folder):
    """Writes the complete documents (marked and whole-layout) of a family into folder; their names."""
    complete = [n for n in family if kind_of(sources[n]) in ("marked", "whole")]
    for n in complete:
        (folder / f"{n}.rtf").write_text(sources[n], encoding="ascii", newline="")
    return complete


def report(script, summary):
    """Prints every problem found and a summary line; the exit code."""
    for message in failures:
        print(message)
    print(f"{script}: {summary}, {len(failures)} problem(s)")
    return 1 if failures else 0


def read_output(path):
    if not path.exists() or path.stat().st_size == 0:
        return None
    return path.read_text(encoding="utf-8-sig", errors="replace")


def check_complete(name, src, text):
    if text is None:
        fail(f"{name}.rtf: the reader could not open it")
        return
    lines = [line.strip() for line in text.splitlines()]
    kind = kind_of(src)
    if kind == "marked":
        start = "<SZABLONSTARTT>" if "<SZABLONSTARTT>" in src else "<SZABLONSTART>"
        if start not in lines or "<SZABLONSTOP>" not in lines:
            fail(f"{name}.rtf: markers not shown on lines of their own")
        elif lines.index(start) > lines.index("<SZABLONSTOP>"):
            fail(f"{name}.rtf: stop marker shown before start marker")
        first = next((line for line in lines if line), "")
        if name != "AAA" and first != EDIT_ONLY:
            fail(f"{name}.rtf: first line shown is {first!r}, not the editing instruction")
    elif EDIT_ONLY in text:
        fail(f"{name}.rtf: shows instruction paragraphs but is not a marked document")
    for token in sorted(set(TOKEN.findall(src))):
        if token not in text:
            fail(f"{name}.rtf: token {token} not shown")
    for word in sorted(set(ESCAPED_WORD.findall(src))):
        if unescape(word) not in text:
            fail(f"{name}.rtf: {unescape(word)!r} not shown with its Polish letters")


def sample_report(sources):
    """A report put together from pieces the way the host program does it."""
    body = lambda name: body_between_markers(sources[name])
    parts = [
        sources["STARTDNS"],
        sources["TYTULSPRAWOZDANIA"], sources["NRSPRAWOZDANIA"], sources["KLIENT"],
        body("KLIENTOPIS"), body("CELBADAN"), body("DATABADAN"),
        body("WYPNAG"), body("WYPWIERSZ"), body("WYPWIERSZ"), sources["WYPEND"],
        body("SPTABLSTART").replace("<ZAKRESIMETODA>", ""),
        body("ZAKRIMETODANAG"), body("ZAKRESIMETODAW"), body("ZAKRESIMETODAS"), sources["ZAKRESIMETODAEND"],
        sources["ENDPOZNIS"], body("OCENAWYNIKOW"), sources["ENDPSTR"],
        sources["WYKONAWCY"], sources["ZARZODZANIE"], body("OSTATNIAZAWARTOSC"), body("OSTATNIAKONIEC"),
        "}",
    ]
    return "\r\n".join(parts)


SAMPLE_TEXTS = ["<TYTULSPRAWOZDANIA>", "<TEKSTSPRAWOZDANIA> <NRSPRAWOZDANIA>", "Klient:", "<NRK>. KLIENT",
                "<NRC>. CEL BADAŃ I POMIARÓW", "<NRD>. DATA WYKONANIA POMIARÓW",
                "Identyfikacja wyposażenia pomiarowego", "<WYPNAZWA>", "ZAKRES I METODA POMIARÓW", "METODA",
                "<ZAKRESTAB>", "<NRK>. OCENA WYNIKÓW BADAŃ", "Wykonanie pomiarów", "Zarządzenie dokumentem:",
                "Ostatnia strona sprawozdania:", "KONIEC  SPRAWOZDANIA"]


def tables_of(html_text):
    # Character formatting ("a<sub><font ...>hv</font></sub>", "m/s<sup>2</sup>") joins the letters it sits
    # between, as the page shows them; paragraph and cell tags separate words.
    def text(table):
        inline = re.sub(r"</?(?:font|b|i|u|s|strike|sub|sup|span|strong|em)\b[^>]*>", "", table)
        return html.unescape(re.sub(r"<[^>]+>", " ", inline))

    return [text(t) for t in re.findall(r"<table.*?</table>", html_text, re.S)]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if shutil.which("soffice") is None:
        print("reader_check: soffice not found; install LibreOffice Writer "
              "(apt-get install --no-install-recommends libreoffice-writer-nogui)")
        return 1
    folder = Path(sys.argv[1])
    sources = {p.stem: p.read_text(encoding="ascii") for p in sorted(folder.glob("*.rtf"))}

    work = Path(tempfile.mkdtemp(prefix="template-reader-"))
    try:
        profile = work / "profile"
        complete, openings = work / "complete", work / "openings"
        complete.mkdir()
        openings.mkdir()
        for name, src in sources.items():
            kind = kind_of(src)
            if kind in ("marked", "whole"):
                (complete / f"{name}.rtf").write_text(src, encoding="ascii", newline="")
            elif kind == "opening":
                (openings / f"{name}.rtf").write_text(src + "\r\n" + TEST_BODY + "}", encoding="ascii", newline="")
        (work / "sample.rtf").write_text(sample_report(sources), encoding="ascii", newline="")

        convert(profile, "txt:Text (encoded):UTF8", sorted(complete.glob("*.rtf")) + [work / "sample.rtf"],
                work / "txt")
        convert(profile, "pdf", sorted(openings.glob("*.rtf")), work / "pdf")
        convert(profile, "html", [work / "sample.rtf"], work / "html")

        checked = 0
        for path in sorted(complete.glob("*.rtf")):
            check_complete(path.stem, sources[path.stem], read_output(work / "txt" / f"{path.stem}.txt"))
            checked += 1

        for path in sorted(openings.glob("*.rtf")):
            pdf = work / "pdf" / f"{path.stem}.pdf"
            if not pdf.exists():
                fail(f"{path.stem}.rtf: the reader could not open the assembled report")
                continue
            shown = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
            if TEST_BODY_TEXT not in shown:
                fail(f"{path.stem}.rtf: the body after the opening document is not shown")
            for token in sorted(set(TOKEN.findall(sources[path.stem]))):
                if token not in shown:
                    fail(f"{path.stem}.rtf: page header or footer token {token} not shown")
            checked += 1

        sample_text = read_output(work / "txt" / "sample.txt")
        sample_html = read_output(work / "html" / "sample.html")
        if sample_text is None or sample_html is None:
            fail("sample report: the reader could not open it")
        else:
            # Writer shows a run of spaces with narrow fixed spaces between them; compare words, not spacing.
            shown = " ".join(re.split(r"[\s\u2000-\u200a]+", sample_text))
            for expected in SAMPLE_TEXTS:
                if " ".join(expected.split()) not in shown:
                    fail(f"sample report: {expected!r} not shown")
            if "SZABLONST" in sample_text:
                fail("sample report: a marker leaked into the report")
            tables = tables_of(sample_html)
            if len(tables) < 6:
                fail(f"sample report: {len(tables)} tables shown, expected at least 6")
            if not any("Identyfikacja" in t and "<WYPNAZWA>" in t for t in tables):
                fail("sample report: the equipment table's head and rows are not one table")
            if not any("ZAKRES" in t and "<METODATAB>" in t for t in tables):
                fail("sample report: the scope-and-method table's head and rows are not one table")

        for message in failures:
            print(message)
        print(f"reader_check: {checked} documents and one sample report opened, {len(failures)} problem(s)")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
