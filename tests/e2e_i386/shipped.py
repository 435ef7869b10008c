"""The shipped 32-bit Instalator.exe on a machine whose kernel starts no 32-bit program: run through
qemu inside tools/with_qemu_i386.sh, in a Wine session of its own (build-win32/e2e-i386).

Everything else stays 64-bit and native there: Xvfb, the wineserver, Wine's own programs and the
64-bit wizdrive, which drives a 32-bit program's windows like any other. Only the program under
test runs emulated, so its start-up takes tens of seconds (minutes on a busy machine): one prefix
and one wineserver serve the whole run, and every wait is for an event, with room for that."""

import atexit
import json
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import host  # noqa: E402
import winenv  # noqa: E402
import wizard  # noqa: E402
from texts import SHOWN  # noqa: E402

ROOT = winenv.BUILD_WIN32 / "e2e-i386"
# The figures of the last whole walk, read by the benchmark (tests/bench/walk_i386.py).
WALK_FIGURES = ROOT / "walk-seconds.json"
HOST_DIR = r"C:\Sorvanik"
SUCCESS_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kSuccess"] + "\r\r" + SHOWN["kNetworkReminder"]
FAILURE_TEXT = SHOWN["kOpening"] + "\r" + SHOWN["kFailure"]

# Room for an emulated program on a machine busy with other builds; a wait ends at its event.
START = 900
STEP = 600

_session = None


def available():
    """Why the shipped 32-bit program cannot be run here, or None when it can."""
    if not winenv.THROUGH_QEMU:
        return "not run through tools/with_qemu_i386.sh"
    if not winenv.INSTALATOR_EXE_32.exists():
        return f"{winenv.INSTALATOR_EXE_32} is not built"
    return None


def session():
    """One session for the whole run: its prefix is made once (minutes, since Wine fills the prefix's
    32-bit half with 32-bit programs), or kept from an earlier run with INSTALATOR_E2E_REUSE_PREFIX=1."""
    global _session
    if _session is None:
        winenv.ARTIFACTS.mkdir(parents=True, exist_ok=True)
        _session = winenv.Session(ROOT, reuse=os.environ.get("INSTALATOR_E2E_REUSE_PREFIX") == "1")
        atexit.register(_session.close)
    return _session


def start(session, exe):
    return wizard.Wizard(session, exe, start_timeout=START)


def written_wrong(folder):
    """The templates that are not in folder with their own bytes, and the files there that are no template."""
    names = host.manifest_names()
    present = {p.name for p in folder.iterdir()} if folder.is_dir() else set()
    wrong = [n for n in names if n + ".rtf" not in present or (folder / (n + ".rtf")).read_bytes()
             != host.template_bytes(n)]
    return wrong, sorted(present - {n + ".rtf" for n in names})


def whole_walk(session, exe, pictures=None):
    """A registered host, the program started, Next, Next, the run, then its closing button: what a
    lab user does. Returns the figures and findings; a picture of each page goes into `pictures`
    (a dict) when one is given."""
    host.clear_registry(session)
    root = host.make_host(session, HOST_DIR)
    host.set_location(session, HOST_DIR)
    started = time.monotonic()
    w = start(session, exe)
    try:
        shown = time.monotonic()
        if pictures is not None:
            pictures["page1"] = w.settled_picture(w.form)
        w.next_to_page(1, timeout=STEP)
        page2 = w.text("StaticText3")
        if pictures is not None:
            pictures["page2"] = w.settled_picture(w.form)
        w.next_to_page(2, timeout=STEP)
        page3 = w.text("StaticText6"), w.text("StaticText4"), w.buttons()
        if pictures is not None:
            pictures["page3"] = w.settled_picture(w.form)
        w.click("BitBtn4")
        code = w.wait_exit(timeout=STEP)
    finally:
        w.kill()
    ended = time.monotonic()
    wrong, extra = written_wrong(root / "SZABLONY")
    return {"seconds": ended - started, "to_window": shown - started, "page2": page2, "page3": page3,
            "exit_code": code, "wrong": wrong, "extra": extra}


def record(figures):
    """Keeps the walk's times for the benchmark."""
    WALK_FIGURES.parent.mkdir(parents=True, exist_ok=True)
    WALK_FIGURES.write_text(json.dumps({"seconds": figures["seconds"], "to_window": figures["to_window"]}))
