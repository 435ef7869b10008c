#!/usr/bin/env python3
"""The gallery: every sample report of tools/preview/samples (one per domain) assembled as the host program does,
printed by LibreOffice to PDF and turned into PNG pages, kept as artifacts in the output folder.

Checked from the PDF text, page by page:
- the report prints, on at least two pages, with every token filled and no marker left;
- its results table (the rows named by the sample's "check" entry) runs onto a further page, and every page on
  which the table goes on shows the column heading again, as a reader of a long table needs it (checked where the
  reader repeats marked heading rows at all: LibreOffice 7.4 drops the mark when it reads RTF, so there the
  template checker's rule that heading rows begin their table stands in for it);
- no results row is cut by a page break: each row's text stands whole on one page;
- each whole-layout table that a sample fills ("tables") prints as a document of its own, every token filled;
- where the sample names a group token (`"groups"`, such as a workstation whose texts run down beside its
  activities), each group's rows stand on one page with the group's name: a break inside a group would leave rows
  that name no workstation.

usage: gallery_check.py <output folder>
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "preview"))
import preview  # noqa: E402
import report  # noqa: E402

LEFTOVER = re.compile(r"<<<TabPodstawa>>>|<[A-Z][A-Za-z0-9]*>|SZABLONST")
KEY_LENGTH = 6  # the least number of letters of a row's value that name the row on a page


def squeezed(text):
    """Text without any white space: a word broken over two lines of a cell, or text in columns, still matches."""
    return re.sub(r"\s+", "", text)


def page_texts(pdf):
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", str(pdf), "-"], capture_output=True, text=True,
                          check=True).stdout
    pages = text.split("\f")
    return pages[:-1] if pages and not pages[-1].strip() else pages


def row_key(value):
    """The first words of a row's value, at least KEY_LENGTH letters: a cell wraps its text, and the reader puts the
    other cells of the row between its lines, so only the first line is sure to be found whole."""
    key = ""
    for word in value.split():
        key += word
        if len(key) >= KEY_LENGTH:
            break
    return key


def long_words(text):
    """The words of four letters or more, in order: short ones stand anywhere on a page and say nothing of a row. A
    compound ("azbestowo-cementowych") is one word without its hyphen: a line may end after the hyphen, and pdftotext
    joins the halves of such a line without it."""
    return [w.replace("-", "") for w in re.findall(r"\w+(?:-\w+)*", text) if len(w) >= 4]


ROW_WINDOW = 80  # words after a row's first word within which the reader puts the rest of its wrapped cell


def whole_on(words, page):
    """Whether the words stand on the page in their order, from one occurrence of the first within ROW_WINDOW words;
    the reader puts the other cells of a row between the lines of a wrapped cell."""
    for start, word in enumerate(page):
        if word != words[0]:
            continue
        rest = iter(page[start + 1:start + ROW_WINDOW])
        if all(any(w == seen for seen in rest) for w in words[1:]):
            return True
    return False


def row_values(items, token):
    """Every value that the sample gives `token` in its pieces, in order."""
    found = []
    for item in items:
        if isinstance(item, dict):
            if token in item.get("values", {}):
                found.append(item["values"][token])
            if "repeat" in item:
                found += [row[token] for row in report.rows_of(item) if token in row]
                found += row_values(item["pieces"], token)
            for run in item.get("blocks", {}).values():
                found += row_values(run, token)
    return found


def groups_of(items, group_token, row_token):
    """[(group value, [row values])]: a piece that gives `group_token` a value opens a group, and the rows of the
    pieces after it, up to the next such piece, are its rows."""
    groups = []
    for item in items:
        if isinstance(item, dict) and group_token in item.get("values", {}):
            groups.append((item["values"][group_token], []))
        elif groups:
            groups[-1][1].extend(row_values([item], row_token))
    return groups


def long_table(heading_row_marked):
    """A document whose table runs over several pages; its first row is the column heading."""
    row = ("\\trowd\\trgaph70{}\\clbrdrt\\brdrs\\cellx3000\\clbrdrt\\brdrs\\cellx6000 "
           "\\pard\\intbl {} \\cell {} \\cell \\row\r\n")
    heading = row.format("\\trhdr" if heading_row_marked else "", "Czynno\\'9c\\'e6", "Czas")
    rows = "".join(row.format("", f"Pomiar numer {n}", n) for n in range(1, 121))
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\r\n" + heading + rows + "\\pard\\par }"


def reader_repeats_headings(folder):
    """Whether this reader prints a marked heading row again on every page a long RTF table runs onto."""
    folder = folder / "probe"  # apart from the reports, which other readers take from the gallery folder
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / "heading_probe.rtf"
    path.write_text(long_table(True), encoding="ascii")
    pdf, _ = preview.render([path], folder)["heading_probe"]
    return pdf is not None and sum("Czynność" in page for page in page_texts(pdf)) > 1


def check(name, sample, pages, headings_repeat=True):
    """The problems of one printed sample report; `headings_repeat` says whether the reader repeats marked
    heading rows, without which a missing heading on a later page is the reader's doing, not the template's."""
    problems = []
    if len(pages) < 2:
        problems.append(f"{name}: {len(pages)} page(s), expected the report to run onto a second page")
    for number, page in enumerate(pages, 1):
        for leftover in sorted(set(LEFTOVER.findall(page))):
            problems.append(f"{name}: page {number} shows {leftover!r}")
    rows, heading = sample["check"]["rows"], squeezed(sample["check"]["heading"])
    values = row_values(sample["pieces"], rows)
    keys = [row_key(v) for v in values]
    if not keys:
        return problems + [f"{name}: the sample gives no value of <{rows}> to find the table's rows by"]
    squeezed_pages = [squeezed(p) for p in pages]
    # The table begins with its column heading; the same words earlier in the report (a list of sources before a
    # table of their results) are not the table.
    first = next((n for n, page in enumerate(squeezed_pages, 1) if heading in page), None)
    if first is None:
        return problems + [f"{name}: the column heading {sample['check']['heading']!r} is not shown"]
    table_pages = [n for n, page in enumerate(squeezed_pages, 1) if n >= first and any(k in page for k in keys)]
    missing = [k for k in keys if not any(k in page for page in squeezed_pages)]
    if missing:
        problems.append(f"{name}: results rows not found on any page (lost, or their first word broken): "
                        f"{', '.join(repr(k) for k in missing)}")
    if len(table_pages) < 2:
        problems.append(f"{name}: the results table stays on page {table_pages[:1]}; it should run onto a second one")
    for number in table_pages[1:] if headings_repeat else []:
        if heading not in squeezed_pages[number - 1]:
            problems.append(f"{name}: the results table goes on on page {number} without its column heading "
                            f"{sample['check']['heading']!r}")
    group_token = sample["check"].get("groups")
    for group, members in groups_of(sample["pieces"], group_token, rows) if group_token else []:
        group_keys = {row_key(group)} | {row_key(v) for v in members}
        if not any(all(k in page for k in group_keys) for page in squeezed_pages):
            problems.append(f"{name}: the rows of {group!r} do not stand on one page with it (a page break parts "
                            "the group)")
    page_words = [long_words(p) for p in pages]
    for value, key in zip(values, keys):
        on = [n for n in table_pages if key in squeezed_pages[n - 1]]
        words = long_words(value)
        if on and words and not any(whole_on(words, page_words[n - 1]) for n in on):
            problems.append(f"{name}: the row {value!r} is not whole on one page (cut by a page break, or a word "
                            "of it broken in its cell)")
    return problems


def check_table(name, pages):
    """The problems of a whole-layout table printed as a document of its own: every token filled, no marker left."""
    return [f"{name}: page {number} shows {leftover!r}" for number, page in enumerate(pages, 1)
            for leftover in sorted(set(LEFTOVER.findall(page)))]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("soffice", "pdftoppm", "pdftotext"):
        if shutil.which(tool) is None:
            print(f"gallery_check: {tool} not found; install libreoffice-writer-nogui and poppler-utils")
            return 1
    out = Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    sources = report.load_templates()
    problems, samples, tables, files = [], {}, [], []
    for name in report.sample_names():
        sample = report.load_json(report.SAMPLES / f"{name}.json")
        try:
            documents = [(name, report.assemble_sample(sources, sample))]
            documents += [(f"{name}-{table}", rtf) for table, rtf in report.table_documents(sources, sample)]
        except report.SampleError as error:
            problems.append(f"{name}: {error}")
            continue
        for stem, rtf in documents:
            path = out / f"{stem}.rtf"
            path.write_text(rtf, encoding="ascii", newline="")
            files.append(path)
        samples[name] = sample
        tables += [stem for stem, _ in documents[1:]]

    headings_repeat = reader_repeats_headings(out)
    if not headings_repeat:
        print("gallery_check: this LibreOffice does not repeat marked heading rows of RTF tables; the heading on "
              "later pages is not checked here (the template checker checks that heading rows begin their tables)")
    shown = preview.render(files, out)
    for name, sample in samples.items():
        pdf, pngs = shown[name]
        if pdf is None:
            problems.append(f"{name}: LibreOffice could not print the report")
            continue
        pages = page_texts(pdf)
        problems += check(name, sample, pages, headings_repeat)
        print(f"{name}: {len(pages)} page(s), {len(pngs)} picture(s)")
    for name in tables:
        pdf, pngs = shown[name]
        if pdf is None:
            problems.append(f"{name}: LibreOffice could not print the table")
            continue
        pages = page_texts(pdf)
        problems += check_table(name, pages)
        print(f"{name}: {len(pages)} page(s), {len(pngs)} picture(s)")

    for problem in problems:
        print(problem)
    print(f"gallery_check: {len(samples)} sample reports and {len(tables)} whole-layout tables printed to {out} "
          f"(RTF, PDF, PNG pages), {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
