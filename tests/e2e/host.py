"""The host program's side of the tests: its registry value and its installation folder with the
SZABLONY folder, as the laboratory PCs have them."""

import shutil
import tempfile
from pathlib import Path

import winenv

KEY = r"HKCU\ArSorvanik"
VALUE = "Lokalizacja"
# Places where the value must not be found: they are removed before every case.
ALL_KEYS = (KEY, r"HKLM\ArSorvanik", r"HKLM\Software\ArSorvanik", r"HKCU\Software\ArSorvanik")
# Sets the access list of the host's key, as an administrator would; a tool of the driven build.
KEY_ACCESS_EXE = winenv.DRIVEN_BUILD / "tests" / "read_only_key" / "key_access.exe"


def manifest_names():
    """File names in the order the program writes them (the build's own list)."""
    lines = (winenv.REPO / "deploy" / "template_manifest.txt").read_text().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def template_bytes(name):
    return (winenv.REPO / "templates" / (name + ".rtf")).read_bytes()


def clear_registry(session):
    for key in ALL_KEYS:
        session.wine("reg", "delete", key, "/f", check=False)


def key_access(session, access):
    """Sets everyone's access to the host's key; returns what an open with all access gets."""
    return session.wine("Z:" + str(KEY_ACCESS_EXE).replace("/", "\\"), KEY[len("HKCU\\"):], access)[1].strip()


def set_location(session, data, kind="REG_SZ", key=KEY):
    session.wine("reg", "add", key, "/v", VALUE, "/t", kind, "/d", data, "/f")


def import_reg(session, text):
    """Imports a .reg file given as text; written as UTF-16LE with a BOM, the form regedit reads
    byte-exact (an ASCII "Version 5.00" file would widen every byte)."""
    with tempfile.NamedTemporaryFile(suffix=".reg", dir=session.drive_c, delete=False) as f:
        f.write(("Windows Registry Editor Version 5.00\r\n\r\n" + text).encode("utf-16"))
        path = Path(f.name)
    try:
        session.wine("regedit", "/S", "C:\\" + path.name)
    finally:
        path.unlink()


def make_host(session, windows_dir, with_templates_folder=True):
    """A fresh, empty host folder; returns its Unix path."""
    root = session.unix_path(windows_dir)
    shutil.rmtree(root, ignore_errors=True)
    root.mkdir(parents=True)
    if with_templates_folder:
        (root / "SZABLONY").mkdir()
    return root


def snapshot(folder):
    """Every file below folder with its bytes, by relative path."""
    folder = Path(folder)
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}
