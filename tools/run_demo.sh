#!/usr/bin/env bash
# The README's run command: installs what is missing, builds the program (the shipped 32-bit one, or
# the 64-bit one where the kernel starts no 32-bit program), prepares a demo
# host installation in a private Wine prefix (build-win32/demo) and starts the wizard on $DISPLAY.
# Without a display it walks the wizard on a virtual one and saves a screenshot of each page.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/machine_setup.sh

ensure_packages "${WINE_PACKAGES[@]}"
ensure_polish_locale
# Only the build the demo shows, with the automation program that prepares and walks it.
if machine_runs_32bit_programs; then
    cross_build build-win32 32 Instalator wizdrive
else
    echo "NOTE: this machine's kernel starts no 32-bit Linux program, so Wine cannot run the shipped 32-bit" \
        "program natively; the demo shows the 64-bit build of the same sources (build-win64), which opens at" \
        "once (the 32-bit one would take minutes to open under an emulator)"
    cross_build build-win64 64 Instalator wizdrive
fi
INSTALATOR_BUILD_WIN32=$PWD/build-win32 INSTALATOR_BUILD_WIN64=$PWD/build-win64 exec /usr/bin/python3 tests/e2e/demo.py
