"""One whole walk of a 32-bit build of the program through qemu, for the release check: a registered
host, Next, Next, every template written, the closing button. Prints what it found as one JSON line
(the last line of its output) and exits 0 when the walk ran to its end, whatever it found.

  tools/with_qemu_i386.sh /usr/bin/python3 tests/e2e_i386/walk.py PROGRAM.exe

The session is the 32-bit walk's (build-win32/e2e-i386); INSTALATOR_E2E_REUSE_PREFIX=1 keeps its prefix."""

import json
import sys

import shipped
import wizard


def main(program):
    reason = shipped.available()
    if reason:
        print(reason, file=sys.stderr)
        return 2
    session = shipped.session()
    figures = shipped.whole_walk(session, wizard.install(session, program, r"C:\Wydanie"))
    print(json.dumps(figures, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
