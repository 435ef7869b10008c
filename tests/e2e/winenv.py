"""One Wine session for a whole test run: a virtual X display, a private Wine prefix, a
persistent wineserver and one wizdrive process to drive windows with.

Creating a prefix takes about 16 s, so every test module shares the session made by
`session()`; it is torn down when the Python process ends.
"""

import atexit
import contextlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
BUILD_WIN32 = Path(os.environ.get("INSTALATOR_BUILD_WIN32", REPO / "build-win32"))
BUILD_WIN64 = Path(os.environ.get("INSTALATOR_BUILD_WIN64", REPO / "build-win64"))
ARTIFACTS = Path(os.environ.get("INSTALATOR_E2E_ARTIFACTS", BUILD_WIN32 / "e2e-artifacts"))

# Wine's 32-bit loader is a 32-bit Linux program. Some machines (virtual machines whose kernel runs
# no 32-bit user code) refuse to start it with "Exec format error"; Debian's Wine 8 then cannot run
# a 32-bit Windows program at all. There the tests drive the 64-bit build of the same sources, with
# Wine's 64-bit loader, and say so; the shipped 32-bit program is still built and read back.
WINE32_LOADER = Path("/usr/lib/wine/wine")
WINE64_LOADER = Path("/usr/lib/wine/wine64")


def _machine_runs_32bit_programs():
    try:
        return subprocess.run([str(WINE32_LOADER), "--version"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


# Inside tools/with_qemu_i386.sh a 32-bit program runs, but only through the emulator: there the
# tools and Wine's own programs stay 64-bit, as outside, and only the shipped 32-bit program that a
# test starts on purpose runs emulated (tests/e2e_i386).
THROUGH_QEMU = os.environ.get("INSTALATOR_I386_THROUGH_QEMU") == "1"
RUNS_32BIT = not THROUGH_QEMU and _machine_runs_32bit_programs()
# The build whose programs (the wizard, wizdrive, the readers and benchmarks) the tests run.
DRIVEN_BUILD = BUILD_WIN32 if RUNS_32BIT else BUILD_WIN64

INSTALATOR_EXE_32 = BUILD_WIN32 / "app" / "Instalator.exe"
INSTALATOR_EXE_64 = BUILD_WIN64 / "app" / "Instalator.exe"
INSTALATOR_EXE = DRIVEN_BUILD / "app" / "Instalator.exe"
WIZDRIVE_EXE = DRIVEN_BUILD / "tools" / "wizdrive" / "wizdrive.exe"
MINIMAL_EXE = DRIVEN_BUILD / "tests" / "bench" / "minimal_window.exe"


# R: holds a copy of the program at a drive's root; X: is where a small tmpfs gets mounted.
EXTRA_DRIVES = ("r", "x")


def wine_environment(prefix, display):
    env = dict(os.environ)
    env.update(
        WINEPREFIX=str(prefix),
        WINEDEBUG="-all",
        WINEDLLOVERRIDES="mscoree,mshtml=",
        LANG="pl_PL.UTF-8",
        LC_ALL="pl_PL.UTF-8",
        DISPLAY=display,
    )
    if not RUNS_32BIT:
        # Debian's `wine` picks the 32-bit loader whenever it is installed; a `wine` ahead of it on
        # the PATH takes the 64-bit one, so every caller's plain "wine" keeps working.
        shim = Path(prefix).parent / "wine64-only"
        shim.mkdir(parents=True, exist_ok=True)
        wine = shim / "wine"
        if not wine.exists():
            wine.write_text(f'#!/bin/sh\nexec {WINE64_LOADER} "$@"\n')
            wine.chmod(0o755)
        env.update(WINELOADER=str(WINE64_LOADER), PATH=f"{shim}{os.pathsep}{env.get('PATH', '')}")
    return env


class DriverError(RuntimeError):
    pass


class Driver:
    """The wizdrive process: one command line in, one JSON line out (tools/wizdrive/commands.h)."""

    def __init__(self, env):
        self._lock = threading.Lock()
        # What it says on its way out (Wine's word on a crash, Xlib's on a lost display) tells why it ended.
        self._said = tempfile.TemporaryFile()
        self._proc = subprocess.Popen(
            ["wine", str(WIZDRIVE_EXE)],
            env=env,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self._said,
        )
        self.call("ping")

    def alive(self):
        return self._proc.poll() is None

    def call(self, *words, check=True):
        line = "\t".join(str(w) for w in words) + "\n"
        with self._lock:
            try:
                self._proc.stdin.write(line.encode("utf-8"))
                self._proc.stdin.flush()
                answer = self._proc.stdout.readline()
            except (BrokenPipeError, ConnectionResetError):
                answer = b""
        if not answer:
            raise DriverError(f"wizdrive ended while running {line.strip()!r}: {self._why_ended()}")
        result = json.loads(answer.decode("utf-8"))
        if check and not result["ok"]:
            raise DriverError(f"{line.strip()!r}: {result.get('error')}")
        return result

    def _why_ended(self):
        try:
            code = self._proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            code = None
        self._said.seek(0)
        said = self._said.read().decode("utf-8", "replace").strip().splitlines()[-5:]
        return f"exit code {code}" + (", saying: " + " | ".join(said) if said else "")

    def close(self):
        if self._proc.poll() is None:
            try:
                self.call("quit")
                self._proc.wait(timeout=10)
            except Exception:
                self._proc.kill()
        for stream in (self._proc.stdin, self._proc.stdout, self._said):
            with contextlib.suppress(OSError):  # a line left unwritten to a wizdrive that has ended
                stream.close()


# The virtual screen of every session, unless a test asks for another size for a while.
SCREEN = "1280x1024"


class Session:
    """Xvfb (unless a display is given), a prefix under root (made afresh unless reuse is set and
    an earlier one is complete), a persistent wineserver and a wizdrive process."""

    def __init__(self, root, display=None, reuse=False, managed=False):
        self.root = Path(root)
        self.prefix = self.root / "prefix"
        self._xvfb = None
        self._wineserver = None
        self.driver = None
        self.own_display = display is None
        self.display = display or self._start_xvfb(SCREEN)
        self.env = wine_environment(self.prefix, self.display)
        self._make_prefix(reuse, managed)
        self.driver = Driver(self.env)

    @contextlib.contextmanager
    def screen(self, size):
        """Runs the block on a virtual screen of another size ("800x600"), then goes back to the
        usual one. Wine reads the screen's size when its server starts, so both are restarted;
        the prefix stays. Only a session that made its own display can do this."""
        if not self.own_display:
            raise RuntimeError("the session runs on a display it did not make")
        self._restart_on(size)
        try:
            yield
        finally:
            self._restart_on(SCREEN)

    # -- set-up -------------------------------------------------------------------------------

    def _start_xvfb(self, size):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=[write_end],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return ":" + number

    def _make_prefix(self, reuse, managed):
        reuse = reuse and (self.prefix / "ready").exists()
        if not reuse:
            shutil.rmtree(self.prefix, ignore_errors=True)
            self.prefix.mkdir(parents=True)
            subprocess.run(["wine", "wineboot", "-i"], env=self.env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-w"], env=self.env, check=True)
        # A persistent wineserver makes each program start in a fraction of a second.
        # Wine's shell lists only the drives that exist when the server starts, so the drives the
        # tests use are linked now; a test fills (or mounts) the folder behind each.
        for letter in EXTRA_DRIVES:
            self.drive_folder(letter).mkdir(parents=True, exist_ok=True)
            link = self.prefix / "dosdevices" / (letter + ":")
            if link.is_symlink():
                link.unlink()
            link.symlink_to(self.drive_folder(letter))
        self._start_wineserver()
        # Without a window manager Wine must draw its own frames (and then closes windows at once).
        self.wine("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y" if managed else "N",
                  "/f")
        # Wine has no Calibri, the side panel's font; Carlito has its metrics, so the product name
        # takes the room it takes on Windows.
        self.wine("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", "Calibri", "/d", "Carlito", "/f")
        if not reuse:
            fonts = self.prefix / "drive_c" / "windows" / "Fonts"
            fonts.mkdir(parents=True, exist_ok=True)
            for font in Path("/usr/share/wine/fonts").glob("*"):
                link = fonts / font.name
                if not link.exists():
                    link.symlink_to(font)
            (self.prefix / "ready").touch()

    def _start_wineserver(self):
        self._wineserver = subprocess.Popen(["wineserver", "-p", "-f"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The first program of a server session starts Wine's background services, which keep the
        # standard handles they inherit open for good: give them nothing a caller waits on.
        subprocess.run(["wine", "cmd", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    def _stop_server(self):
        if self.driver:
            self.driver.close()
            self.driver = None
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _stop(self._wineserver)

    def _restart_on(self, size):
        """Restarts the server and wizdrive on a new display of that size (None: on the same display)."""
        self._stop_server()
        if size is not None:
            _stop(self._xvfb)
            self.display = self._start_xvfb(size)
            self.env = wine_environment(self.prefix, self.display)
        self._start_wineserver()
        self.driver = Driver(self.env)

    def revive(self):
        """Makes again what a test has ended (the display, the server, wizdrive), so that one crash
        fails its own test and not every test after it."""
        if self.own_display and self._xvfb.poll() is not None:
            self._restart_on(SCREEN)
        elif self._wineserver.poll() is not None:
            self._restart_on(None)
        elif not self.driver.alive():
            self.driver.close()
            self.driver = Driver(self.env)

    def wine(self, *args, check=True):
        """Runs a Wine program (e.g. `reg`, `cmd`) to its end; returns (exit code, output).

        Output goes through a file, not a pipe: a Wine process may hand its handles on to
        helpers that outlive it, and a pipe would then never report its end."""
        with tempfile.TemporaryFile() as out:
            code = subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                  stderr=subprocess.STDOUT).returncode
            out.seek(0)
            text = out.read().decode("utf-8", "replace")
        if check and code != 0:
            raise RuntimeError(f"wine {' '.join(args)} exited with {code}: {text}")
        return code, text

    def close(self):
        self._stop_server()
        _stop(self._xvfb)

    # -- paths ----------------------------------------------------------------------------------

    @property
    def drive_c(self):
        return self.prefix / "drive_c"

    def unix_path(self, windows_path):
        """C:\\a\\b -> <prefix>/drive_c/a/b, for drive C and drives linked in dosdevices."""
        drive, rest = windows_path[:2].lower(), windows_path[2:].lstrip("\\")
        base = (self.prefix / "dosdevices" / drive).resolve()
        return base.joinpath(*[p for p in rest.split("\\") if p])

    def drive_folder(self, letter):
        """The Unix folder behind one of EXTRA_DRIVES."""
        return self.root / f"drive-{letter}"


def _stop(proc):
    if proc and proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()


_session = None


def session():
    global _session
    if _session is None:
        if not RUNS_32BIT and not THROUGH_QEMU:
            print("NOTE: this machine cannot start 32-bit Linux programs (Wine's 32-bit loader); the end-to-end "
                  f"tests run the 64-bit build in {BUILD_WIN64}", file=sys.stderr)
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        _session = Session(BUILD_WIN32 / "e2e", display=os.environ.get("INSTALATOR_E2E_DISPLAY"),
                           reuse=os.environ.get("INSTALATOR_E2E_REUSE_PREFIX") == "1")
        atexit.register(_session.close)
    return _session


def wait_for(predicate, timeout=10.0, interval=0.02, what="condition"):
    """Polls predicate until it returns a true value; returns that value or raises TimeoutError."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)
