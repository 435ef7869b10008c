"""Writes the notes of a release (tools/release.sh) to standard output, from what the program itself carries: the
version in its version resource, and the 432 templates embedded in it, read back one by one, so that the notes
describe exactly what the program writes into a SZABLONY folder.

    release_notes.py --tree SRC --commit TEXT --built UNSIGNED_EXE RELEASED_EXE

SRC is the copy of the tree the program was built from: its list of templates gives the file names, and the
reader checks' classification of the documents gives the kinds."""

import argparse
import hashlib
import sys
from pathlib import Path

import pefile

RT_RCDATA = 10

# The kinds as the reader checks name them, in the order a report is put together from them.
KINDS = {
    "opening": "opening documents (a report begins with one)",
    "marked": "marked documents (the host takes the body between the markers)",
    "whole": "whole-layout documents",
    "fragment": "fragments (pasted as they are)",
}


def template_names(tree):
    """File names in the order the program writes them: the build's own list."""
    lines = (tree / "deploy" / "template_manifest.txt").read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def embedded_templates(pe, count):
    """The bytes of PLIK1T to PLIK<count>T, the program's embedded templates."""
    by_name = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != RT_RCDATA:
            continue
        for item in kind.directory.entries:
            if item.name is not None:
                data = item.directory.entries[0].data.struct
                by_name[str(item.name).upper()] = pe.get_data(data.OffsetToData, data.Size)
    return [by_name[f"PLIK{n}T"] for n in range(1, count + 1)]


def version(pe):
    """FileVersion of the version resource's string table."""
    for info in (i for group in pe.FileInfo for i in group):
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                if b"FileVersion" in table.entries:
                    return table.entries[b"FileVersion"].decode()
    raise ValueError("the program has no FileVersion in its version resource")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def notes(tree, commit, built, released):
    sys.path.insert(0, str(tree / "tests" / "templates"))
    import templateset

    pe = pefile.PE(data=released)
    names = template_names(tree)
    templates = dict(zip(names, embedded_templates(pe, len(names))))
    lines = [
        f"Instalator {version(pe)}",
        "",
        f"Version (from the program's version resource): {version(pe)}",
        f"Commit: {commit}",
        f"Program as built, before any signature: SHA-256 {sha256(built)}",
        f"Signed: {'yes, Authenticode with a SHA-256 digest' if released != built else 'no'}",
        "",
        f"Templates carried by the program: {len(templates)} documents, "
        f"{sum(len(b) for b in templates.values())} bytes",
    ]
    by_kind = {kind: [] for kind in KINDS}
    for data in templates.values():
        by_kind[templateset.kind_of(data.decode("ascii"))].append(len(data))
    for kind, sizes in by_kind.items():
        lines.append(f"  {len(sizes):4} {KINDS[kind]}, {sum(sizes)} bytes")
    lines += [
        "",
        "SHA-256 of every template as the program writes it into SZABLONY, in the form sha256sum -c reads:",
    ]
    lines += [f"{sha256(data)}  {name}.rtf" for name, data in templates.items()]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", type=Path, required=True)
    parser.add_argument("--commit", required=True)
    parser.add_argument("--built", type=Path, required=True)
    parser.add_argument("released", type=Path)
    args = parser.parse_args()
    sys.stdout.write(notes(args.tree, args.commit, args.built.read_bytes(), args.released.read_bytes()))


if __name__ == "__main__":
    main()
