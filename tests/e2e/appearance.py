"""The screens a user sees, taken the same way for the visual comparison (test_appearance.py) and for
making its reference pictures again on purpose (update_reference_pictures.py): the three pages
after a normal walk, page 3 after a failed run, the shell's folder dialog, the standard error box and page 2 after it, and
page 2 naming the longest folder path, at each display setting of DPIS."""

import contextlib
import shutil
from pathlib import Path

import host
import wizard

REFERENCE = Path(__file__).resolve().parent / "reference"
SCREENS = ("page1", "page2", "page3", "page3-failed", "folder-dialog", "error-box", "page2-unreadable",
           "page2-long-path", "page2-long-path-unusable")
# The scalings a lab PC uses, 100 % to 200 %; the screens of REFERENCE_DPIS have reference pictures.
DPIS = (96, 120, 144, 168, 192)
REFERENCE_DPIS = (96, 144, 192)
# At 200 % the window is wider than the usual virtual screen.
LARGE_SCREEN_FROM_DPI, LARGE_SCREEN = 192, "1920x1080"
HOST_DIR = r"C:\Sorvanik"
# The longest folder path Windows allows, 259 characters, in the widest capitals: drawn whole, it takes
# more lines than page 2 has room for at every scaling. With an ampersand (shown as one, never a
# mnemonic), a Polish letter, and the host's own folder at its end.
_WIDE_NAME = " ".join(["WMWMWMW"] * 7) + "W"
LONG_PATH = "\\".join((r"C:\Program Files (x86)", "WMW & ŁMW" + _WIDE_NAME[9:], _WIDE_NAME, _WIDE_NAME, _WIDE_NAME,
                       "Sorvanik"))
assert len(LONG_PATH) == 259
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
    if dpi < LARGE_SCREEN_FROM_DPI:
        return _capture(session, exe, dpi)
    with session.screen(LARGE_SCREEN):
        return _capture(session, exe, dpi)


def _capture(session, exe, dpi):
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

        # The templates folder gone once page 2 has found it: page 3's progress line keeps the path
        # of the file that could not be written.
        root = host.make_host(session, HOST_DIR)
        with _running(session, exe) as w:
            w.next_to_page(1)
            (root / "SZABLONY").rmdir()
            w.next_to_page(2, timeout=120)
            shots["page3-failed"] = w.settled_picture(w.form)

        # No registry value: page 2 offers the browse button. The dialog's folder tree lists the
        # prefix's folders, which other tests change, so it is masked.
        host.clear_registry(session)
        with _running(session, exe) as w:
            w.next_to_page(1)
            w.click("BitBtn5")
            dialog = w.wait_dialog()
            shots["folder-dialog"] = folder_dialog_picture(w, dialog)
            w.press_dialog_button(dialog, IDCANCEL)

        # A value of another type: the standard error box, then page 2 saying what it means.
        host.set_location(session, "1", "REG_DWORD")
        with _running(session, exe) as w:
            w.click("BitBtn2")
            box = w.wait_dialog()
            shots["error-box"] = w.settled_picture(box["hwnd"])
            w.press_dialog_button(box, IDOK)
            w.wait_page(1)
            shots["page2-unreadable"] = w.settled_picture(w.form)

        # The longest path in the registry: a host there, then none.
        long_root = host.make_host(session, LONG_PATH)
        host.set_location(session, LONG_PATH)
        for name in ("page2-long-path", "page2-long-path-unusable"):
            with _running(session, exe) as w:
                w.next_to_page(1)
                shots[name] = w.settled_picture(w.form)
            shutil.rmtree(long_root, ignore_errors=True)
        host.clear_registry(session)
        return shots
    finally:
        set_dpi(session, 96)


def folder_dialog_picture(w, dialog):
    """The folder dialog as drawn, its folder tree masked: the tree lists the machine's own folders."""
    picture = w.settled_picture(dialog["hwnd"])
    info = w.driver.call("info", dialog["hwnd"])["window"]
    dx = info["client_rect"]["x"] - info["window_rect"]["x"]
    dy = info["client_rect"]["y"] - info["window_rect"]["y"]
    for tree in (c for c in w.dialog_children(dialog) if c["class"] == "SysTreeView32"):
        r = tree["rect"]
        picture = picture.masked(r["x"] + dx, r["y"] + dy, r["w"], r["h"])
    return picture


@contextlib.contextmanager
def _running(session, exe):
    w = wizard.Wizard(session, exe)
    try:
        yield w
    finally:
        w.kill()


def scaled(design_pixels, dpi):
    """A design value at 96 DPI scaled to dpi, rounded as the program rounds it (MulDiv)."""
    return (design_pixels * dpi + 48) // 96


# Where the texts of a page screenshot lie, in design pixels of the client area (left, top, right,
# bottom), and which grey level is ink there: the page's black texts on the button face above the
# buttons, and the side panel's white labels on navy, left of Image2.
TEXT_AREAS = (
    ((186, 0, 666, 160), lambda grey: grey < 96),
    ((0, 80, 130, 206), lambda grey: grey > 224),
)
# The design character height of the page texts and the side panel's labels.
TEXT_HEIGHT = 13


def client_area(picture, dpi, box):
    """The part of a screenshot of the whole window that shows a box of the client area, given in
    design pixels (left, top, right, bottom). The frame is as wide on every side; the caption adds
    to the top."""
    frame = (picture.width - scaled(666, dpi)) // 2
    top = picture.height - scaled(206, dpi) - frame
    left, upper, right, lower = (scaled(v, dpi) for v in box)
    return picture.crop(frame + left, top + upper, right - left, lower - upper)


def text_line_heights(picture, dpi):
    """How tall each line of text on a page screenshot is drawn, in pixels: the runs of pixel rows
    that hold ink, in each of TEXT_AREAS. Runs of a few rows (an underline) are left out."""
    client_width, client_height = scaled(666, dpi), scaled(206, dpi)
    frame = (picture.width - client_width) // 2
    top = picture.height - client_height - frame
    heights = []
    for (left, upper, right, lower), is_ink in TEXT_AREAS:
        area = picture.image.crop((frame + scaled(left, dpi), top + scaled(upper, dpi), frame + scaled(right, dpi),
                                   top + scaled(lower, dpi))).convert("L").point(lambda v: 255 if is_ink(v) else 0)
        run = 0
        for y in range(area.height + 1):
            if y < area.height and area.crop((0, y, area.width, y + 1)).getbbox():
                run += 1
                continue
            if run > scaled(3, dpi):
                heights.append(run)
            run = 0
    return heights
