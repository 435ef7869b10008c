#!/usr/bin/python3
"""Makes the reference pictures of the visual comparison again, from the program as built now:
run it on purpose after a change of the window's look, look at every picture it writes into
tests/e2e/reference/, and commit them with that change.

Build first (tests/run_all.sh does, or tools/machine_setup.sh's cross_build), then:
    /usr/bin/python3 tests/e2e/update_reference_pictures.py"""

import sys

import appearance
import winenv
import wizard


def main():
    if not winenv.INSTALATOR_EXE.exists() or not winenv.WIZDRIVE_EXE.exists():
        print(f"build {winenv.INSTALATOR_EXE} and {winenv.WIZDRIVE_EXE} first", file=sys.stderr)
        return 1
    session = winenv.session()
    exe = wizard.install(session)
    appearance.REFERENCE.mkdir(exist_ok=True)
    for dpi in appearance.REFERENCE_DPIS:
        for name, picture in appearance.capture(session, exe, dpi).items():
            path = appearance.reference_path(name, dpi)
            picture.save_png(path)
            print(f"{path} ({picture.width} x {picture.height})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
