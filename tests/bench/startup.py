"""Start-up benchmark: time from starting the process to its main window being visible, for the
wizard and for a minimal Win32 program that only shows a window, under the same Wine. Prints the
figures and their ratio (goal: the wizard within 1.1 times the minimal program; the median of the
rounds' ratios beside the smallest), and where the
wizard's start-up goes, step by step, from a probe that runs the program's own start-up code with
its resources, next to the same steps of the minimal program. Asserts nothing."""

import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import winenv  # noqa: E402
import wizard  # noqa: E402

ROUNDS = 11  # the medians of fewer moved by a tenth from one run to the next
PROBE_EXE = winenv.DRIVEN_BUILD / "tests" / "bench" / "startup_probe.exe"
COM_LINE = "COM started in:"


def windows_path(unix_path):
    return "Z:" + str(unix_path).replace("/", "\\")


def steps(output):
    """The programs print one step a line: "<milliseconds> <step>"."""
    found = {}
    for line in output.splitlines():
        ms, _, what = line.strip().partition(" ")
        try:
            found[what] = float(ms)
        except ValueError:
            pass
    return found


def time_to_visible(session, exe, window_class, *args):
    """Seconds to a visible window, and the steps the program printed."""
    with tempfile.TemporaryFile() as out:
        started = time.monotonic()
        proc = subprocess.Popen(["wine", exe, *args], env=session.env, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.DEVNULL)
        window = session.driver.call("find", window_class, "", 20000)["window"]
        elapsed = time.monotonic() - started
        session.driver.call("sysclose", window["hwnd"])
        proc.wait(timeout=15)
        session.driver.call("wait_gone", window["hwnd"], 5000)
        out.seek(0)
        return elapsed, steps(out.read().decode("utf-8", "replace"))


def main():
    session = winenv.session()
    programs = {
        "Instalator.exe": (wizard.install(session), "TForm1"),
        "minimal window": (windows_path(winenv.MINIMAL_EXE), "MinimalWindow"),
    }
    times = {name: [] for name in programs}
    minimal_steps = []
    time_to_visible(session, *programs["minimal window"])  # warm the file cache once
    for _ in range(ROUNDS):
        for name, (exe, cls) in programs.items():
            elapsed, printed = time_to_visible(session, exe, cls)
            times[name].append(elapsed)
            if name == "minimal window":
                minimal_steps.append(printed)
    medians = {name: statistics.median(t) for name, t in times.items()}
    print(f"Start-up to a visible window, median of {ROUNDS} runs under Wine:")
    for name, median in medians.items():
        print(f"  {name:15} {median * 1000:7.1f} ms  (min {min(times[name]) * 1000:.1f} ms)")
    # Each round starts the two programs one after the other, so a round's ratio is taken under
    # about the same load of the machine.
    ratios = [wizard_s / minimal_s for wizard_s, minimal_s in zip(times["Instalator.exe"], times["minimal window"])]
    print(f"  ratio wizard / minimal: median {statistics.median(ratios):.2f} of {ROUNDS} rounds"
          f" (min {min(ratios):.2f}; ratio of the minimums"
          f" {min(times['Instalator.exe']) / min(times['minimal window']):.2f})  (goal <= 1.1)")

    # The minimal program's first window once more, with the display driver's start timed apart
    # as the probe times it, for the rows of the table; its time to a visible window is the one above.
    apart_steps = [time_to_visible(session, *programs["minimal window"], "--first-window-apart")[1]
                   for _ in range(ROUNDS)]
    probe_outputs = [session.wine(windows_path(PROBE_EXE))[1] for _ in range(ROUNDS)]
    probe_steps = [steps(output) for output in probe_outputs]
    print(f"Where the wizard's start-up goes (its own start-up code and resources in a probe), median of"
          f" {ROUNDS} runs, ms:")
    entry = "process start to the program's entry"
    width = max(len(step) for step in probe_steps[0]) + 2

    def row(step, wizard_ms, minimal_ms):
        wizard_text, minimal_text = (f"{ms:8.1f}" if ms is not None else f"{'-':>8}" for ms in (wizard_ms, minimal_ms))
        print(f"  {step:{width}} {wizard_text} {minimal_text}")

    def median_of(runs, step):
        found = [s[step] for s in runs if step in s]
        return statistics.median(found) if found else None

    print(f"  {'step':{width}} {'wizard':>8} {'minimal':>8}")
    for step in probe_steps[0]:
        row(step, median_of(probe_steps, step), median_of(minimal_steps, step) or median_of(apart_steps, step))
    row("(minimal: its window made)", None, median_of(apart_steps, "(minimal: its window made)"))
    row("(minimal: its own window, once the driver has started)", None,
        statistics.median(s["(minimal: its window made)"] + s["show and first paint"] for s in apart_steps))
    # The minimal program makes its one window in a single step; compare the sums.
    to_paint = statistics.median(
        sum(ms for step, ms in s.items() if step != entry and not step.startswith("(")) for s in probe_steps)
    row("entry to the first paint, in all", to_paint, median_of(minimal_steps, "window made, shown and painted"))
    # COM is the folder dialog's alone; the system's input method starts an apartment of its own
    # when the first window is activated.
    com = {line.partition(":")[2].strip() for output in probe_outputs for line in output.splitlines()
           if line.startswith(COM_LINE)}
    print(f"  COM apartment on the thread first seen after: {', '.join(sorted(com))}")

if __name__ == "__main__":
    main()
