#!/usr/bin/env python3
"""The gallery: every sample report of tools/preview/samples (one per domain) assembled as the host program does,
printed by LibreOffice to PDF and turned into PNG pages, kept as artifacts in the output folder.

Checked from the PDF text, page by page:
- the report prints with every token filled and no marker left, on at least two pages where it has a long table;
- its results table (the rows named by the sample's "check" entry) runs onto a further page (or, where the entry says
  "one_page", stands whole on one), and every page on
  which the table goes on shows the column heading again, as a reader of a long table needs it (checked where the
  reader repeats marked heading rows at all: LibreOffice 7.4 drops the mark when it reads RTF, so there the
  template checker's rule that heading rows begin their table stands in for it);
- no results row is cut by a page break: each row's text stands whole on one page;
- each whole-layout table that a sample fills ("tables") prints as a document of its own, every token filled, and
  the page checks below hold for it too;
- where the sample names a group token (`"groups"`, such as a workstation whose texts run down beside its
  activities), each group's rows stand on one page with the group's name: a break inside a group would leave rows
  that name no workstation.

- nothing stands beyond the page's printable width (a table wider than the page, or a section turned the wrong way);
- every page shows the page header and footer that the opening document sets (a section break must not drop them);
- no page is blank, and no page ends with a heading whose text stands on the next one (a numbered section's title, a
  method's heading or a table's title in capitals); no table runs onto a page with only its last row, and no page
  ends with a results table's column heading whose rows begin on the next page.

A sample without a "check" entry (a summary) has no long table to follow; the other checks
hold for it too.

usage: gallery_check.py <output folder> [SAMPLE...]   (every sample unless named)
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


TWIPS_PER_POINT = 20
MARGIN = 1417 / TWIPS_PER_POINT  # the page margin of every opening document and section break, in points
MARGIN_SLACK = 6  # points beyond the margin that a cell's own padding may put a table's text


def page_boxes(pdf):
    """[(page width, [(word, xMin, xMax, yMin)])] of each page, from the PDF's word boxes, in the order the text
    flows: a cell's words stand together."""
    xml = subprocess.run(["pdftotext", "-bbox", "-enc", "UTF-8", str(pdf), "-"], capture_output=True, text=True,
                         check=True).stdout
    pages = []
    for page in re.finditer(r'<page width="([0-9.]+)"[^>]*>(.*?)</page>', xml, re.S):
        words = [(m.group(5), float(m.group(1)), float(m.group(3)), float(m.group(2)))
                 for m in re.finditer(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">'
                                      r'([^<]*)</word>', page.group(2))]
        pages.append((float(page.group(1)), words))
    return pages


def width_problems(name, boxes):
    """Text that runs beyond the printable width: a table wider than the page, or set on a page turned the wrong
    way by a section break."""
    problems = []
    for number, (width, words) in enumerate(boxes, 1):
        outside = [w for w, left, right, *_ in words if left < MARGIN - MARGIN_SLACK or right > width - MARGIN + MARGIN_SLACK]
        if outside:
            problems.append(f"{name}: page {number} holds text beyond the printable width: "
                            f"{' '.join(outside[:6])}")
    return problems


# A numbered section's title ("7. WYNIKI POMIARÓW", "6.2. Aparatura pomiarowa"), a table's title, a line of at least
# two words in capitals (a method's heading; a single word in capitals is a table's cell, "TAK"), or a short label
# that ends with a colon ("Informacje:").
CAPITALS = "A-ZĄĆĘŁŃÓŚŹŻ"
HEADING = re.compile(rf"^(?:\d+(?:\.\d+)*\.\s+\S.*|TABELA \d+\..*|[^a-ząćęłńóśźż]*[{CAPITALS}]{{2,}}\s+[{CAPITALS}]{{2,}}"
                     rf"[^a-ząćęłńóśźż]*|[{CAPITALS}][^.:]{{0,40}}:)$")


def furniture(sample, common):
    """The texts of the page header and footer, which stand on every page apart from the report's flow."""
    values = {**common, **sample.get("values", {})}
    return {squeezed(values[n]) for n in ("NAGLOWEK1", "NAGLOWEK2", "NAGLOWEK3", "STOPKA1", "STOPKA2", "STOPKA3")
            if n in values}


def layout_problems(name, pages, furniture_texts=()):
    """A blank page, and a page that ends with a heading whose text is on the next page. A heading is a numbered
    section's title or a line in capitals (a method's heading, a table's title)."""
    problems = []
    for number, page in enumerate(pages, 1):
        # A cell of the header or footer may wrap its text over lines of its own.
        lines = [line.strip() for line in page.splitlines()
                 if line.strip() and not any(squeezed(line) in text for text in furniture_texts)]
        if not lines:
            problems.append(f"{name}: page {number} is blank")
        elif number < len(pages) and HEADING.match(lines[-1]):
            problems.append(f"{name}: page {number} ends with the heading {lines[-1]!r}, its text on the next page")
    return problems


def furniture_problems(name, pages, opening, values):
    """The page header and footer that the opening document sets must stand on every page: a section break that
    sets an empty one, or none, drops them from the pages after it."""
    problems = []
    for token, what in (("NAGLOWEK2", "header"), ("STOPKA1", "footer")):
        if f"<{token}>" not in opening or token not in values:
            continue
        text = squeezed(values[token])
        for number, page in enumerate(pages, 1):
            if text not in squeezed(page):
                problems.append(f"{name}: page {number} lacks the page {what} of the opening ({values[token]!r})")
    return problems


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


def heading_at_foot(boxes, heading, values):
    """The numbers of the pages but the last on which a table's column heading stands with none of its rows below
    it. Positions, not the text's order: the reader gives a table's columns one after another."""
    heading_words, firsts = heading.split(), {v.split()[0] for v in values if v.split()}
    found = []
    for number, (_, boxed) in enumerate(boxes[:-1], 1):
        words = [(word, top) for word, _, _, top in boxed]
        tops = [words[i][1] for i in range(len(words) - len(heading_words) + 1)
                if [w for w, _ in words[i:i + len(heading_words)]] == heading_words]
        if tops and not any(w in firsts and top > max(tops) for w, top in words):
            found.append(number)
    return found


def check(name, sample, pages, headings_repeat=True, boxes=()):
    """The problems of one printed sample report; `headings_repeat` says whether the reader repeats marked
    heading rows, without which a missing heading on a later page is the reader's doing, not the template's."""
    problems = []
    for number, page in enumerate(pages, 1):
        for leftover in sorted(set(LEFTOVER.findall(page))):
            problems.append(f"{name}: page {number} shows {leftover!r}")
    if "check" not in sample:  # no long table to follow over the pages
        return problems
    if len(pages) < 2:
        problems.insert(0, f"{name}: {len(pages)} page(s), expected the report to run onto a second page")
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
    if sample["check"].get("one_page"):
        # A short table that the report's sections put at the top of a page: kept whole with its heading.
        if len(table_pages) > 1:
            problems.append(f"{name}: the results table runs over pages {table_pages}; the sample says it stands on one")
    elif len(table_pages) < 2:
        problems.append(f"{name}: the results table stays on page {table_pages[:1]}; it should run onto a second one")
    # A table's title block and column heading at the foot of a page, with its first row on the next one: the heading
    # checks above read a heading paragraph, not the heading rows of a table.
    for number in heading_at_foot(boxes, sample["check"]["heading"], values):
        if number >= first:
            problems.append(f"{name}: page {number} ends with the column heading {sample['check']['heading']!r} "
                            "of a table whose rows begin on the next page")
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
    # A table of two rows broken between them leaves one on each side whichever way; one of three or more that leaves
    # only its last row behind should have kept it with the others.
    if len(table_pages) > 1 and len(set(keys)) > 2:
        last_page = squeezed_pages[table_pages[-1] - 1]
        if sum(k in last_page for k in set(keys)) == 1 and keys[-1] in last_page:
            problems.append(f"{name}: page {table_pages[-1]} holds only the table's last row {values[-1]!r}")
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
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    for tool in ("soffice", "pdftoppm", "pdftotext"):
        if shutil.which(tool) is None:
            print(f"gallery_check: {tool} not found; install libreoffice-writer-nogui and poppler-utils")
            return 1
    out = Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    sources = report.load_templates()
    common = report.load_json(report.SAMPLES / "common.json")
    problems, samples, tables, files = [], {}, [], []
    for name in sys.argv[2:] or report.sample_names():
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
        boxes = page_boxes(pdf)
        problems += check(name, sample, pages, headings_repeat, boxes)
        problems += width_problems(name, boxes)
        problems += layout_problems(name, pages, furniture(sample, common))
        problems += furniture_problems(name, pages, sources[sample.get("opening", "START")],
                                       {**common, **sample.get("values", {})})
        print(f"{name}: {len(pages)} page(s), {len(pngs)} picture(s)")
    for name in tables:
        pdf, pngs = shown[name]
        if pdf is None:
            problems.append(f"{name}: LibreOffice could not print the table")
            continue
        pages = page_texts(pdf)
        problems += check_table(name, pages)
        problems += width_problems(name, page_boxes(pdf))
        problems += layout_problems(name, pages)
        print(f"{name}: {len(pages)} page(s), {len(pngs)} picture(s)")

    for problem in problems:
        print(problem)
    print(f"gallery_check: {len(samples)} sample reports and {len(tables)} whole-layout tables printed to {out} "
          f"(RTF, PDF, PNG pages), {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
