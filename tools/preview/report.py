"""Assembles a report from the templates the way the host program does, filled with sample values.

A report is an opening document, then pieces pasted one after another (the body between the markers of a marked
document, a fragment whole), then the closing brace that no template holds. Every token is replaced by a sample
value; a block token ("<OCENA>", "<HSAPARATURA>" ...) is replaced by a run of further pieces.

A sample report is a JSON file in samples/ (see samples/README.md for the format). The values of samples/common.json
stand under every report; a report's own values, and then each repeated row's values, take precedence.
"""

import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
SAMPLES = HERE / "samples"
TEMPLATES = REPO / "templates"

# The envelope helpers shared with the reader checks: one reading of kinds and markers for all of them.
sys.path.insert(0, str(REPO / "tests" / "templates"))
import libreoffice  # noqa: E402
import templateset  # noqa: E402

kind_of = templateset.kind_of
body_between_markers = templateset.body_between_markers
TOKEN = templateset.TOKEN


class SampleError(Exception):
    """A sample that names a piece the set lacks, or leaves a token without a value."""


def load_templates(folder=TEMPLATES):
    return {p.stem: p.read_text(encoding="ascii") for p in sorted(Path(folder).glob("*.rtf"))}


def rtf_text(value):
    """Plain text as RTF text of code page 1250: specials escaped, other letters as \\'xx or, outside the code page,
    as \\u with a '?' for readers that do not know it."""
    out = []
    for ch in value:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\line ")
        elif " " <= ch <= "~":
            out.append(ch)
        else:
            try:
                out.append("".join(f"\\'{b:02x}" for b in ch.encode("cp1250")))
            except UnicodeEncodeError:
                code = ord(ch)
                out.append(f"\\u{code if code < 32768 else code - 65536}?")
    return "".join(out)


def piece(sources, name):
    """What the host pastes for one template: the body of a marked document, a fragment as it is."""
    if name not in sources:
        raise SampleError(f"no template {name}")
    src = sources[name]
    kind = kind_of(src)
    if kind == "marked":
        return body_between_markers(src)
    if kind == "fragment":
        return src
    raise SampleError(f"{name} is a {kind} document, not a piece to paste")


def fill(rtf, values, missing):
    """Replaces every token of `rtf` by its value; names without a value are added to `missing` and stay."""

    def value(match):
        token = match.group(0)
        name = token.strip("<>")
        if name in values:
            return rtf_text(str(values[name]))
        missing.add(name)
        return token

    return TOKEN.sub(value, rtf)


def replace_block(rtf, token, run):
    """Puts `run` in place of the paragraph that holds nothing but a block token. Whatever else the token's group
    holds (an empty paragraph before it) stays."""
    match = re.search(r"\{([^{}]*?)<" + re.escape(token) + r">\\par \}", rtf)
    if match is None:
        raise SampleError(f"block token <{token}> not found standing alone in its paragraph")
    before = match.group(1)
    kept = "{" + before + "}" if "\\par" in before else ""
    return rtf[: match.start()] + kept + "\r\n" + run + "\r\n" + rtf[match.end() :]


class Assembler:
    def __init__(self, sources, common):
        self.sources = sources
        self.common = common
        self.missing = set()

    def items(self, items, scope):
        return [self.item(i, scope) for i in items]

    def item(self, item, scope):
        if isinstance(item, str):
            return fill(piece(self.sources, item), scope, self.missing)
        if "piece" in item:
            inner = {**scope, **item.get("values", {})}
            rtf = piece(self.sources, item["piece"])
            for token, run in item.get("blocks", {}).items():
                rtf = replace_block(rtf, token, "\r\n".join(self.items(run, inner)))
            return fill(rtf, inner, self.missing)
        if "repeat" in item:
            return "\r\n".join("\r\n".join(self.items(item["pieces"], {**scope, **row})) for row in rows_of(item))
        raise SampleError(f"an item of the report is neither a piece nor a repeat: {item!r}")

    def report(self, sample):
        scope = {**self.common, **sample.get("values", {})}
        opening = sample.get("opening", "START")
        if kind_of(self.sources.get(opening, "")) != "opening":
            raise SampleError(f"{opening} is not an opening document")
        parts = [fill(self.sources[opening], scope, self.missing)] + self.items(sample["pieces"], scope) + ["}"]
        return "\r\n".join(parts)


def rows_of(item):
    """The rows of a repeat: a list of value maps, or a table of "columns" and "rows" (one list per row)."""
    repeat = item["repeat"]
    if isinstance(repeat, list):
        return repeat
    columns = repeat["columns"]
    for row in repeat["rows"]:
        if len(row) != len(columns):
            raise SampleError(f"a row of {len(row)} values under {len(columns)} columns: {row!r}")
    return [dict(zip(columns, row)) for row in repeat["rows"]]


def load_json(path):
    return json.loads(Path(path).read_text(encoding="utf-8"))


def sample_names():
    """The sample reports, one per domain, in name order."""
    return sorted(p.stem for p in SAMPLES.glob("*.json") if p.stem != "common")


def assemble_sample(sources, sample, common=None):
    """The RTF of a sample report (a loaded JSON object). Raises SampleError when a token is left without a value."""
    assembler = Assembler(sources, load_json(SAMPLES / "common.json") if common is None else common)
    rtf = assembler.report(sample)
    if assembler.missing:
        raise SampleError("no sample value for " + ", ".join(f"<{n}>" for n in sorted(assembler.missing)))
    return rtf


def printed_maps(items):
    """Every map of values below a report's own, in the order the report prints them: each piece's values, each
    repeated row and the pieces under it, each block's run."""
    for item in items:
        if not isinstance(item, dict):
            continue
        if "piece" in item:
            yield item.get("values", {})
            for run in item.get("blocks", {}).values():
                yield from printed_maps(run)
        elif "repeat" in item:
            for row in rows_of(item):
                yield row
                yield from printed_maps(item["pieces"])


def table_values(sample, common):
    """The values a whole-layout table takes from the report it belongs to: the report's own over the common ones,
    and for a token that only rows give (an activity, a sample number), its first value in the report."""
    first = {}
    for values in printed_maps(sample.get("pieces", [])):
        for name, value in values.items():
            first.setdefault(name, value)
    return {**common, **first, **sample.get("values", {})}


def table_documents(sources, sample, common=None):
    """[(name, rtf)] of the whole-layout tables a sample report names under "tables", each filled as a document of
    its own with the report's values (and the entry's own, where given). Raises SampleError when a token is left
    without a value or a name is not a whole-layout document."""
    common = load_json(SAMPLES / "common.json") if common is None else common
    documents = []
    for entry in sample.get("tables", []):
        name, own = (entry, {}) if isinstance(entry, str) else (entry["table"], entry.get("values", {}))
        if name not in sources:
            raise SampleError(f"no template {name}")
        if kind_of(sources[name]) != "whole":
            raise SampleError(f"{name} is not a whole-layout document, to be filled as it is")
        missing = set()
        rtf = fill(sources[name], {**table_values(sample, common), **own}, missing)
        if missing:
            raise SampleError(f"{name}: no sample value for " + ", ".join(f"<{n}>" for n in sorted(missing)))
        documents.append((name, rtf))
    return documents


def all_values():
    """Every sample value of every report, for previewing a single template: common values first, so that a
    domain's own values win for its own tokens."""
    values = dict(load_json(SAMPLES / "common.json"))
    for name in sample_names():
        sample = load_json(SAMPLES / f"{name}.json")
        values.update(sample.get("values", {}))
        stack = list(sample["pieces"])
        while stack:
            item = stack.pop()
            if isinstance(item, dict):
                values.update(item.get("values", {}))
                if "repeat" in item:
                    rows = rows_of(item)
                    if rows:
                        values.update({k: v for k, v in rows[0].items() if k not in values})
                    stack.extend(item["pieces"])
                for run in item.get("blocks", {}).values():
                    stack.extend(run)
    return values


def assemble_template(sources, name):
    """A single template as it shows in a report: a whole-layout document as it is, an opening document with a line
    of body text, a marked document's body or a fragment pasted under START. Tokens get the sample values that exist;
    the rest stay visible. Returns (rtf, the names left without a value)."""
    if name not in sources:
        raise SampleError(f"no template {name}")
    src, kind, values, missing = sources[name], kind_of(sources[name]), all_values(), set()
    if kind == "whole":
        return fill(src, values, missing), missing
    if kind == "opening":
        body = "\\pard\\plain {\\f16 " + rtf_text("Treść sprawozdania") + "\\par }"
        return fill(src, values, missing) + "\r\n" + body + "\r\n}", missing
    opening = sources["START"]
    return "\r\n".join([opening, fill(piece(sources, name), values, missing), "}"]), missing
