#!/usr/bin/env bash
# The README's run command: installs what is missing, builds the 32-bit program, prepares a demo
# host installation in a private Wine prefix (build-win32/demo) and starts the wizard on $DISPLAY.
# Without a display it walks the wizard on a virtual one and saves a screenshot of each page.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/machine_setup.sh

ensure_packages "${WINE_PACKAGES[@]}"
ensure_polish_locale
cross_build build-win32 32 Instalator wizdrive
machine_runs_32bit_programs || cross_build build-win64 64 Instalator wizdrive
INSTALATOR_BUILD_WIN32=$PWD/build-win32 INSTALATOR_BUILD_WIN64=$PWD/build-win64 exec /usr/bin/python3 tests/e2e/demo.py
