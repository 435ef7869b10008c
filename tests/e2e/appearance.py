"""The screens a user sees, taken the same way for the visual comparison (test_appearance.py) and for
making its reference pictures again on purpose (update_reference_pictures.py): the three pages
after a normal walk, the shell's folder dialog and the standard error box, at each display
setting of DPIS."""

import contextlib
from pathlib import Path

import host
import wizard

REFERENCE = Path(__file__).resolve().parent / "reference"
SCREENS = ("page1", "page2", "page3", "folder-dialog", "error-box")
DPIS = (96, 144)
HOST_DIR = r"C:\Sorvanik"
DESKTOP = r"HKCU\Control Panel\Desktop"
IDOK, IDCANCEL = 1, 2


def reference_path(name, dpi):
    return REFERENCE / f"{name}-{dpi}dpi.png"


def set_dpi(session, dpi):
    """96 is Wine's default, so it is the absence of the setting."""
    if dpi == 96:
        session.wine("reg", "delete", DESKTOP, "/v", "LogPixels", "/f", check=False)
    else:
        session.wine("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")


def capture(session, exe, dpi):
    """Every screen of SCREENS at one DPI, as {name: Picture}."""
    set_dpi(session, dpi)
    try:
        shots = {}
        # A registered host: the walk Next, Next to the success text.
        host.clear_registry(session)
        host.make_host(session, HOST_DIR)
        host.set_location(session, HOST_DIR)
        with _running(session, exe) as w:
            shots["page1"] = w.settled_picture(w.form)
            w.next_to_page(1)
            shots["page2"] = w.settled_picture(w.form)
            w.next_to_page(2, timeout=120)
            shots["page3"] = w.settled_picture(w.form)

        # No registry value: page 2 offers the browse button. The dialog's folder tree lists the
        # prefix's folders, which other tests change, so it is masked.
        host.clear_registry(session)
        with _running(session, exe) as w:
            w.next_to_page(1)
            w.click("BitBtn5")
            dialog = w.wait_dialog()
            picture = w.settled_picture(dialog["hwnd"])
            info = w.driver.call("info", dialog["hwnd"])["window"]
            dx = info["client_rect"]["x"] - info["window_rect"]["x"]
            dy = info["client_rect"]["y"] - info["window_rect"]["y"]
            for tree in (c for c in w.dialog_children(dialog) if c["class"] == "SysTreeView32"):
                r = tree["rect"]
                picture = picture.masked(r["x"] + dx, r["y"] + dy, r["w"], r["h"])
            shots["folder-dialog"] = picture
            w.press_dialog_button(dialog, IDCANCEL)

        # A value of another type: the standard error box.
        host.set_location(session, "1", "REG_DWORD")
        with _running(session, exe) as w:
            w.click("BitBtn2")
            box = w.wait_dialog()
            shots["error-box"] = w.settled_picture(box["hwnd"])
            w.press_dialog_button(box, IDOK)
        host.clear_registry(session)
        return shots
    finally:
        set_dpi(session, 96)


@contextlib.contextmanager
def _running(session, exe):
    w = wizard.Wizard(session, exe)
    try:
        yield w
    finally:
        w.kill()
