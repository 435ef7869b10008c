"""Helpers that run the real Instalator.exe under Wine and look at it through wizdrive: find the
window, read a control, press a button, wait for a state. Nothing cleverer than a user would do."""

import contextlib
import re
import shutil
import subprocess
import time
from pathlib import Path

import pictures
import winenv
from texts import SHOWN
from winenv import wait_for



def read_window_ids(path=winenv.REPO / "wizard" / "controls.inc"):
    """The window IDs of the windowed controls, from the list of controls the program is built with."""
    entries = re.findall(r"^WINDOWED_CONTROL\(\w+, (\w+), (\d+)\)", path.read_text(encoding="utf-8"), re.MULTILINE)
    if not entries:
        raise RuntimeError(f"no window IDs in {path}")
    return {name: int(cid) for name, cid in entries}


WINDOW_IDS = read_window_ids()
PAGES = ("TabSheet1", "TabSheet2", "TabSheet3")

FORM_CAPTION = SHOWN["kFormCaption"]
APP_TITLE = SHOWN["kAppTitle"]

# Where the program is installed inside the prefix, so its own folder is a plain C:\ path.
INSTALL_DIR = r"C:\Instalator"


def normalise(text):
    """A static text may keep a lone CR or show it as CR LF; both are the same line break."""
    return text.replace("\r\n", "\r")


def install(session, exe=None, windows_dir=INSTALL_DIR):
    """Copies the built program into the prefix; returns its Windows path."""
    exe = Path(exe or winenv.INSTALATOR_EXE)
    target_dir = session.unix_path(windows_dir)
    target_dir.mkdir(parents=True, exist_ok=True)
    target = target_dir / "Instalator.exe"
    if not target.exists() or target.read_bytes() != exe.read_bytes():
        shutil.copyfile(exe, target)
    return windows_dir.rstrip("\\") + "\\Instalator.exe"


def start(session, windows_exe, env=None):
    """Starts the program (in `env`, the session's own unless given) and returns its process at once."""
    return subprocess.Popen(["wine", windows_exe], env=env or session.env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_two_at_once(session, windows_exe, timeout=30, start_timeout=20):
    """Two copies started at the same instant, as a double-click on a slow start's icon does. Waits
    for one of them to end and returns the exit codes of those that ended and the other as a Wizard
    (None when both ended); ends both where that fails."""
    copies = [start(session, windows_exe) for _ in range(2)]
    try:
        ended = wait_for(lambda: [c for c in copies if c.poll() is not None], timeout, what="one copy to end")
        stays = [c for c in copies if c not in ended]
        w = Wizard(session, windows_exe, proc=stays[0], start_timeout=start_timeout) if stays else None
        return [c.returncode for c in ended], w
    except BaseException:
        for c in copies:
            if c.poll() is None:
                c.kill()
                c.wait()
        raise


def forms_on_screen(session):
    """The wizard windows on the screen, of any copy."""
    return [w for w in session.driver.call("toplevel", 0)["windows"] if w["class"] == "TForm1"]


class Wizard:
    """One running instance of the program."""

    def __init__(self, session, windows_exe, proc=None, start_timeout=20, env=None):
        """Starts the program (in `env`, the session's own unless given), or takes on one already
        started as `proc`."""
        self.session = session
        self.driver = session.driver
        self.started = time.monotonic()
        if proc is None:
            leftover = self.driver.call("find", "TForm1", "", 0, "any", check=False)
            if leftover["ok"]:
                raise RuntimeError("a wizard from an earlier test is still running")
            proc = start(session, windows_exe, env)
        self.proc = proc
        found = self.driver.call("find", "TForm1", "", int(start_timeout * 1000))["window"]
        self.form = found["hwnd"]
        self.pid = found["pid"]
        self._handles = {}

    # -- reading --------------------------------------------------------------------------------

    def window(self):
        return self.driver.call("info", self.form)["window"]

    def controls(self):
        """Every windowed control by name, as wizdrive describes it (rect in form client pixels)."""
        by_id = {c["id"]: c for c in self.driver.call("children", self.form)["children"]}
        named = {name: by_id[cid] for name, cid in WINDOW_IDS.items() if cid in by_id}
        for name, control in named.items():
            self._handles[name] = control["hwnd"]
        return named

    def hwnd(self, name):
        if name not in self._handles:
            self.controls()
        return self._handles[name]

    def control(self, name):
        return self.driver.call("info", self.hwnd(name))["window"]

    def text(self, name):
        return normalise(self.driver.call("text", self.hwnd(name))["text"])

    def enabled(self, name):
        return self.control(name)["enabled"]

    def visible(self, name):
        return self.control(name)["visible"]

    def page(self):
        """Index of the visible page, or None while none is."""
        shown = [i for i, name in enumerate(PAGES) if self.visible(name)]
        return shown[0] if len(shown) == 1 else None

    def buttons(self):
        """(Back, Next, Cancel) enabled."""
        return tuple(self.enabled(n) for n in ("BitBtn1", "BitBtn2", "BitBtn3"))

    def focus(self):
        return self.driver.call("focus", self.form)["focus"]

    def top_level(self):
        return self.driver.call("toplevel", self.pid)["windows"]

    def dialogs(self):
        return [w for w in self.top_level() if w["class"] == "#32770" and w["visible"]]

    def wait_dialog(self, timeout=10):
        return wait_for(lambda: (self.dialogs() or [None])[0], timeout, what="a dialog of the program")

    def dialog_children(self, dialog):
        return self.driver.call("children", dialog["hwnd"])["children"]

    def choose_folder_above(self, dialog):
        """Selects in the folder dialog's tree the folder above the one selected, as a click on it
        would."""
        tree = [c for c in self.dialog_children(dialog) if c["class"] == "SysTreeView32"][0]
        self.driver.call("tree_parent", tree["hwnd"])

    def press_dialog_button(self, dialog, control_id):
        """Presses a dialog's button by its ID (IDOK 1, IDCANCEL 2) and waits for the dialog to go."""
        button = [c for c in self.dialog_children(dialog) if c["id"] == control_id]
        if not button:
            raise AssertionError(f"the dialog has no control {control_id}")
        self.driver.call("click", button[0]["hwnd"])
        self.driver.call("wait_gone", dialog["hwnd"], 10000)

    # -- acting ---------------------------------------------------------------------------------

    def click(self, name):
        self.driver.call("click", self.hwnd(name))

    def key(self, spec):
        self.driver.call("key", self.form, spec)

    def next_to_page(self, index, timeout=60):
        """Presses Next and waits until its handler has finished on page `index`."""
        with self.failing_as_the_program(f"pressing Next for page {index + 1}"):
            self.click("BitBtn2")
        self.wait_page(index, timeout)

    def wait_page(self, index, timeout=20):
        with self.failing_as_the_program(f"waiting for page {index + 1}"):
            wait_for(lambda: self.assert_running() or (self.page() == index and self.responsive()), timeout,
                     what=f"page {index + 1}")

    def assert_running(self, doing="meanwhile"):
        """Fails, with its exit code, when the program has ended."""
        code = self.proc.poll()
        if code is not None:
            raise AssertionError(f"the program ended with exit code {code} ({code & 0xFFFFFFFF:#x}) {doing}")

    @contextlib.contextmanager
    def failing_as_the_program(self, doing):
        """Where the program's own end (a crash) broke the driving, the failure is the program's."""
        try:
            yield
        except Exception:  # a window gone, wizdrive's answer, a wait that timed out
            try:
                self.proc.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
            self.assert_running(doing)
            raise

    def responsive(self):
        """True once the program handles messages again (a handler running holds its thread)."""
        return self.driver.call("text", self.form)["text"] == FORM_CAPTION

    def close_box(self):
        """A mouse click on the title bar's close box, the rightmost button of the caption."""
        form = self.window()
        outer, client = form["window_rect"], form["client_rect"]
        frame = client["x"] - outer["x"]
        caption = client["y"] - outer["y"] - frame
        x = outer["x"] + outer["w"] - frame - caption // 2 - 2
        self.driver.call("click_at", x, outer["y"] + frame + caption // 2)

    def wait_exit(self, timeout=15):
        return self.proc.wait(timeout=timeout)

    def screenshot(self, name, hwnd=None, folder=None):
        """Saves the window as <folder>/<name>.png (the test artifacts by default), once what the
        screen shows of it has stopped changing (a new window's frame is drawn a moment later)."""
        folder = folder or winenv.ARTIFACTS
        folder.mkdir(parents=True, exist_ok=True)
        png = folder / (name + ".png")
        self.settled_picture(hwnd or self.form).save_png(png)
        print(f"screenshot: {png}")
        return png

    def settled_picture(self, hwnd, unchanged=2):
        """What the screen shows of a window once it has stopped changing: the same pixels
        `unchanged` more times in a row, 0.1 s apart (a busy machine may pause a paint midway)."""
        previous, same = None, 0
        deadline = time.monotonic() + 5
        while True:
            picture = self.picture(hwnd)
            same = same + 1 if previous and picture.same_as(previous) else 0
            if same >= unchanged or time.monotonic() > deadline:
                return picture
            previous = picture
            time.sleep(0.1)

    def picture(self, hwnd):
        """What the screen shows of a window, as pixels."""
        bmp = winenv.ARTIFACTS / "grab.bmp"
        winenv.ARTIFACTS.mkdir(parents=True, exist_ok=True)
        self.driver.call("grab", hwnd, "Z:" + str(bmp).replace("/", "\\"))
        try:
            return pictures.read(bmp)
        finally:
            bmp.unlink()

    def kill(self):
        """Ends the program whatever state it is in (clean-up after a failed test)."""
        if self.proc.poll() is None:
            self.driver.call("sysclose", self.form, check=False)
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.driver.call("wait_gone", self.form, 5000, check=False)
