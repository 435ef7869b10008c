"""Start-up benchmark: time from starting the process to its main window being visible, for the
wizard and for a minimal Win32 program that only shows a window, under the same Wine. Prints the
figures and their ratio (goal: the wizard within 1.2 times the minimal program)."""

import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import winenv  # noqa: E402
import wizard  # noqa: E402

ROUNDS = 7


def time_to_visible(session, exe, window_class):
    started = time.monotonic()
    proc = subprocess.Popen(["wine", exe], env=session.env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = session.driver.call("find", window_class, "", 20000)["window"]
    elapsed = time.monotonic() - started
    session.driver.call("sysclose", window["hwnd"])
    proc.wait(timeout=15)
    session.driver.call("wait_gone", window["hwnd"], 5000)
    return elapsed


def main():
    session = winenv.session()
    programs = {
        "Instalator.exe": (wizard.install(session), "TForm1"),
        "minimal window": ("Z:" + str(winenv.MINIMAL_EXE).replace("/", "\\"), "MinimalWindow"),
    }
    times = {name: [] for name in programs}
    time_to_visible(session, *programs["minimal window"])  # warm the file cache once
    for _ in range(ROUNDS):
        for name, (exe, cls) in programs.items():
            times[name].append(time_to_visible(session, exe, cls))
    medians = {name: statistics.median(t) for name, t in times.items()}
    print(f"Start-up to a visible window, median of {ROUNDS} runs under Wine:")
    for name, median in medians.items():
        print(f"  {name:15} {median * 1000:7.1f} ms  (min {min(times[name]) * 1000:.1f} ms)")
    ratio = medians["Instalator.exe"] / medians["minimal window"]
    print(f"  ratio wizard / minimal: {ratio:.2f}  (goal <= 1.2)")


if __name__ == "__main__":
    main()
