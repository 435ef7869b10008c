"""32-bit walk benchmark: how long the whole walk of the shipped 32-bit program took through qemu
(start, Next, Next, 432 templates, the closing button; as the test command's 32-bit walk in
tests/e2e_i386 measured it) beside the same walk of the 64-bit build under Wine, timed here. Prints
the figures and their ratio, asserts nothing."""

import json
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e_i386"))

import shipped  # noqa: E402
import winenv  # noqa: E402
import wizard  # noqa: E402

ROUNDS = 3


def main():
    if winenv.RUNS_32BIT:
        print("The kernel runs 32-bit programs here: the end-to-end tests ran the shipped 32-bit build itself,"
              " with no emulator to measure.")
        return
    if not shipped.WALK_FIGURES.exists():
        print(f"No 32-bit walk was measured ({shipped.WALK_FIGURES} is missing): run tests/e2e_i386 through"
              " tools/with_qemu_i386.sh first.")
        return
    emulated = json.loads(shipped.WALK_FIGURES.read_text())
    session = winenv.session()
    exe = wizard.install(session)
    walks = [shipped.whole_walk(session, exe) for _ in range(ROUNDS)]
    native = statistics.median(w["seconds"] for w in walks)
    native_window = statistics.median(w["to_window"] for w in walks)
    print("Whole walk (start, Next, Next, 432 templates, Zamknij), seconds:")
    print(f"  {'':44} {'in all':>8} {'to window':>10} {'after it':>9}")

    def row(what, total, window):
        print(f"  {what:44} {total:8.1f} {window:10.1f} {total - window:9.1f}")

    row("32-bit program through qemu (the test's walk)", emulated["seconds"], emulated["to_window"])
    row(f"64-bit build, median of {ROUNDS} walks", native, native_window)
    print(f"  ratio 32-bit through qemu / 64-bit: {emulated['seconds'] / native:.0f} in all"
          f" (64-bit fastest walk {min(w['seconds'] for w in walks):.1f} s)")


if __name__ == "__main__":
    main()
