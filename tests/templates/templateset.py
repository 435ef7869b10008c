"""What every reader check of the report templates shares: the templates folder, the kinds of document, the
body between the markers, reports assembled from pieces as the host program assembles them, and what a reader
must show of a document.

The reports assembled here are used by every real reader (LibreOffice in this folder, the Windows rich text
control in tests/e2e), so that each reader reads the same documents.
"""

import os
import re
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
TEMPLATES = Path(os.environ.get("INSTALATOR_TEMPLATES", REPO / "templates"))

EDIT_ONLY = "Możesz edytować wyłącznie tekst między czerwonymi znacznikami"
MARKER_LEAK = "SZABLONST"
TOKEN = re.compile(r"<<<TabPodstawa>>>|<[A-Za-z0-9]+>")
# A word of RTF text holding at least one \'xx escape, not the tail of a control word.
ESCAPED_WORD = re.compile(r"(?<![\\A-Za-z0-9])(?:[A-Za-z]|\\'[0-9a-f]{2})*\\'[0-9a-f]{2}(?:[A-Za-z]|\\'[0-9a-f]{2})*")


def read_sources(folder=None):
    """Every template of the folder, by name, as text (the templates are 7-bit ASCII). A folder without templates
    is an error: every check would pass on it."""
    folder = Path(folder or TEMPLATES)
    sources = {p.stem: p.read_text(encoding="ascii") for p in sorted(folder.glob("*.rtf"))}
    if not sources:
        raise FileNotFoundError(f"no templates in {folder}")
    return sources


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


def complete_documents(sources, names=None):
    """The names of the complete documents (marked and whole-layout) among names (default: all)."""
    return [n for n in (names if names is not None else sources) if kind_of(sources[n]) in ("marked", "whole")]


def body_between_markers(src):
    start = re.search(r"<SZABLONSTARTT?>\\par \}", src)
    stop = src.rfind("\\pard", 0, src.index("<SZABLONSTOP>"))
    return src[start.end():stop]


def group_end(src, at):
    """The index just after the group that opens at src[at] ("{")."""
    depth, i = 0, at
    while True:
        c = src[i]
        if c == "\\":
            i += 2
            continue
        depth += {"{": 1, "}": -1}.get(c, 0)
        i += 1
        if depth == 0:
            return i


def groups(src, opening):
    """Source ranges (begin, end) of the groups that begin with `opening`, e.g. "{\\object"."""
    found, at = [], src.find(opening)
    while at >= 0:
        end = group_end(src, at)
        found.append((at, end))
        at = src.find(opening, end)
    return found


# Destinations that hold no text of the document's flow: its properties and the page headers and footers.
OFF_THE_PAGE = re.compile(r"\{\\(?:info|header[lrf]?|footer[lrf]?)(?![a-z])")


def without_page_furniture(src):
    """The source without its document properties, page headers and footers: what a reader that shows only the
    document's flow, with no pages, can be expected to show."""
    out, last = [], 0
    for found in OFF_THE_PAGE.finditer(src):
        if found.start() < last:
            continue
        out.append(src[last:found.start()])
        last = group_end(src, found.start())
    return "".join(out) + src[last:]


def words(text):
    # Writer shows a run of spaces with narrow fixed spaces between them; compare words, not spacing.
    return " ".join(re.split(r"[\s\u2000-\u200a]+", text))


def shown_problems(name, src, text):
    """What a reader's plain text of a complete or assembled document lacks: the markers of a marked document on
    lines of their own and in order, the editing instruction first, every token, every word with Polish letters;
    and no marker where the source holds none. name labels the messages (a file name, or a report's name); text
    None means the reader could not open the document."""
    if text is None:
        return [f"{name}: the reader could not open it"]
    problems = []
    lines = [line.strip() for line in text.splitlines()]
    kind = kind_of(src)
    if kind == "marked":
        start = "<SZABLONSTARTT>" if "<SZABLONSTARTT>" in src else "<SZABLONSTART>"
        if start not in lines or "<SZABLONSTOP>" not in lines:
            problems.append(f"{name}: markers not shown on lines of their own")
        elif lines.index(start) > lines.index("<SZABLONSTOP>"):
            problems.append(f"{name}: stop marker shown before start marker")
        first = next((line for line in lines if line), "")
        if Path(name).stem != "AAA" and first != EDIT_ONLY:
            problems.append(f"{name}: first line shown is {first!r}, not the editing instruction")
    elif EDIT_ONLY in text:
        problems.append(f"{name}: shows instruction paragraphs but is not a marked document")
    if kind != "marked" and MARKER_LEAK not in src and MARKER_LEAK in text:
        problems.append(f"{name}: shows a marker its source does not hold")
    for token in sorted(set(TOKEN.findall(src))):
        if token not in text:
            problems.append(f"{name}: token {token} not shown")
    for word in sorted(set(ESCAPED_WORD.findall(src))):
        if unescape(word) not in text:
            problems.append(f"{name}: {unescape(word)!r} not shown with its Polish letters")
    return problems


# -- Reports assembled as the host program assembles them --------------------------------------------------------
#
# The host pastes an opening document, then for each template the body between its markers (a marked document)
# or the template as it is (a fragment or closer), and finally the closing brace of the opening document.

# Opening documents never close their outermost group; each is read the way a report is assembled from it.
TEST_BODY = "\\pard\\plain {\\f16 Tre\\'9c\\'e6 dokumentu testowego\\par }"
TEST_BODY_TEXT = "Treść dokumentu testowego"


def piece(sources, name):
    """What the host pastes of a template: the body between the markers, or a fragment as it is."""
    src = sources[name]
    return body_between_markers(src) if "<SZABLONSTOP>" in src else src


def assemble(sources, opening, pieces):
    """An opening document, the pieces (template names, or RTF text already cut) and the closing brace."""
    parts = [sources[opening]] + [piece(sources, p) if p in sources else p for p in pieces] + ["}"]
    return "\r\n".join(parts)


def opening_with_body(sources, name):
    return sources[name] + "\r\n" + TEST_BODY + "}"


def sample_report(sources):
    """A whole report put together from the report sections, with the equipment and method tables."""
    body = lambda name: body_between_markers(sources[name])
    return assemble(sources, "STARTDNS", [
        "TYTULSPRAWOZDANIA", "NRSPRAWOZDANIA", "KLIENT", "KLIENTOPIS", "CELBADAN", "DATABADAN",
        "WYPNAG", "WYPWIERSZ", "WYPWIERSZ", "WYPEND",
        body("SPTABLSTART").replace("<ZAKRESIMETODA>", ""),
        "ZAKRIMETODANAG", "ZAKRESIMETODAW", "ZAKRESIMETODAS", "ZAKRESIMETODAEND",
        "ENDPOZNIS", "OCENAWYNIKOW", "ENDPSTR", "WYKONAWCY", "ZARZODZANIE", "OSTATNIAZAWARTOSC", "OSTATNIAKONIEC"])


# Block pieces pasted in place of a block token of one report section: the section, the token's paragraph as it
# stands in the section's body, and the pieces.
BLOCKS = {
    "assessment_text": ("OCENAWYNIKOW", "{\\fs22 <OCENA>\\par }",
                        ["OCENATABST", "OCENATABWYH", "OCENATABWYP", "OCENATABEND"]),
    "assessment_table": ("OCENAWYNIKOW", "{\\fs22 <OCENA>\\par }",
                         ["OCENATABLICASTAN", "OCENATABLICAHS", "OCENATABLICAPL", "OCENATABLICAENDSTAN"]),
    "permissible_chemical": ("OCENAPODSTAWAIDOP", "{\\fs22 <WARTOSCIDOP>\\par }",
                             ["NDSCHEMIANAG", "NDSCHEMIAWI", "NDSCHEMIAWI", "NDSCHEMIAEND"]),
}


def block_report(sources, section, form, pieces):
    """The opening document START, one report section whose block token the pieces replace, the closing brace.
    Raises KeyError when the section no longer holds the block token in that form."""
    body = body_between_markers(sources[section])
    if form not in body:
        raise KeyError(f"block token {form} not found in {section}")
    return assemble(sources, "START", [body.replace(form, "\r\n".join(piece(sources, p) for p in pieces))])


# Results tables: the head piece, row pieces (some repeated, as the host repeats a row for each result), the
# closers and the assessment, in the host's order.
RESULTS_TABLES = {
    "noise": ["HALASTABNAG", "HALASTABWY", "HALASTABWY", "HALASTABWYEND", "HALASTABWIDMONAG", "HALASTABWIDMOWY",
              "HALASTABWIDMOEND", "HALASTABOCENA"],
    "dust": ["PYLSTTABNAG", "PYLSTTABOZN", "PYLSTTABOWY", "PYLSTTABWYSCAL", "PYLSTTABWYPODS", "PYLSTTABOWY",
             "PYLSTTABWYPODS", "PYLSTTABWYZERO", "PYLSTTABOCENA"],
    "emergency_lighting": ["OSWEWTABNAG", "OSWEWTABOPR", "OSWEWTABOPREND", "OSWEWTABWYNAG", "OSWEWTABWYSTREFA",
                           "OSWEWTABWY", "OSWEWTABWYSCAL", "OSWEWTABWYEND"],
    "vibration": ["DRGMITABNAG", "DRGMITABWY", "DRGMITABWYEND", "DRGMITABOCENA"],
    "chemical_tabela3": ["ChemiaStTabela3A", "ChemiaStTabela3B", "ChemiaStTabela3C", "ChemiaStTabela3CC",
                         "ChemiaStTabela3D", "ChemiaStTabela3CZ", "ChemiaStTabela3B", "ChemiaStTabela3C",
                         "ChemiaStTabela3D", "ChemiaStTabela3E"],
}

# The environmental-noise report, with its formula objects, after the opening document STARTDNS.
NOISE_REPORT = ["HSROWSTEPA",
                "HSROWSTEPAZRODLANAG", "HSROWSTEPAZRODLA", "HSROWSTEPAZRODLA", "HSROWSTEPAZRODLAEND",
                "HSROWSTEPB", "HSROWSTEPPUNKTYNAG", "HSROWSTEPPUNKTY", "HSROWSTEPPUNKTY", "HSROWSTEPPUNKTYEND",
                "HSROWSTEPC", "HSROWYPNAG", "HSROWYPWIERSZE", "HSROWYPEND",
                "HSROWSTEPD", "HSROWARMETNAG", "HSROWARMETPKT", "HSROWARMETEND",
                "HSROWSTEPE", "HSRTABA", "HSRTABNAG", "HSRTABWPUNKT", "HSRTABWWYNIK", "HSRTABWZRUDLO", "HSRTABWNC",
                "HSRTABWWYNIKNOC", "HSRTABWNC_P", "HSRTABEND", "HSRTABOBJ",
                "HSROWSTEPF", "HSROPODSNAG", "HSROPODSWIEDZ", "HSROPODSWIENO", "HSROPODSEND"]


def noise_report(sources):
    return assemble(sources, "STARTDNS", NOISE_REPORT)


def assembled_reports(sources):
    """Every report the reader checks assemble, by name: the whole sample report, the block pieces in their
    sections, the results tables, the environmental-noise report, and each opening document with a body."""
    reports = {"sample_report": sample_report(sources), "noise_report": noise_report(sources)}
    for name, (section, form, pieces) in BLOCKS.items():
        reports[name] = block_report(sources, section, form, pieces)
    for name, pieces in RESULTS_TABLES.items():
        reports[name] = assemble(sources, "START", pieces)
    for name, src in sources.items():
        if kind_of(src) == "opening":
            reports[f"opening_{name}"] = opening_with_body(sources, name)
    return reports
