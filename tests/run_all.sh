#!/usr/bin/env bash
# The one command that runs every test: installs what is missing, builds natively with
# AddressSanitizer and UBSan and runs ctest there, cross-builds the 32- and 64-bit program and the
# automation program, runs the end-to-end tests under Xvfb + Wine (and, where the kernel starts no 32-bit program,
# walks the shipped 32-bit program through qemu), checks a signed release, then prints the benchmarks.
# Any failing test makes it exit non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/machine_setup.sh

started=$SECONDS
step() { printf '\n==== %s (%ds)\n' "$1" $((SECONDS - started)); }
# A failing group of tests does not stop the others; the command fails at the end.
failed=()
check() {
    local name=$1
    shift
    "$@" || failed+=("$name")
}

step "Packages"
ensure_packages "${WINE_PACKAGES[@]}" libgtest-dev libreoffice-writer-nogui libreoffice-math-nogui poppler-utils \
    python3-olefile python3-pefile libfreetype-dev fonts-crosextra-carlito fonts-liberation clang-format \
    tesseract-ocr tesseract-ocr-pol osslsigncode openssl qemu-user-static x11-utils
ensure_polish_locale
# One end-to-end test runs the program as on a German Windows (ANSI code page 1252).
ensure_locale de_DE.UTF-8

step "Format"
# Every C++ file of the tree follows .clang-format.
check "format" bash -c "git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror"

step "Native build with AddressSanitizer and UBSan"
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
# The tree builds without a warning; here a warning fails the build (natively and cross).
export INSTALATOR_CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
[ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug $INSTALATOR_CMAKE_ARGS \
    -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j2

step "Native tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
check "native tests" ctest --test-dir build-asan --output-on-failure -j2

step "Windows builds (32- and 64-bit)"
cross_build build-win32 32
if machine_runs_32bit_programs; then
    cross_build build-win64 64 Instalator
else
    echo "NOTE: this machine cannot start 32-bit Linux programs; the 64-bit build is the one run under Wine"
    cross_build build-win64 64
fi

step "End-to-end tests under Wine"
export INSTALATOR_BUILD_WIN32=$PWD/build-win32 INSTALATOR_BUILD_WIN64=$PWD/build-win64
# The gallery's assembled sample reports are read by the Windows text control as well.
export INSTALATOR_ASSEMBLED_RTF=$PWD/build-asan/gallery
check "end-to-end tests" /usr/bin/python3 -m unittest discover -s tests/e2e -t tests/e2e -v

step "The shipped 32-bit program under Wine, through qemu"
# Where the kernel starts no 32-bit program, the tests above ran the 64-bit build; the shipped 32-bit
# program is then walked through qemu in a namespace of its own (tools/with_qemu_i386.sh).
if machine_runs_32bit_programs; then
    echo "The end-to-end tests above ran the shipped 32-bit build itself."
else
    code=0
    tools/with_qemu_i386.sh /usr/bin/python3 -m unittest discover -s tests/e2e_i386 -t tests/e2e_i386 -v || code=$?
    if [ $code = 125 ]; then
        echo "NOTE: the shipped 32-bit program cannot be started here (see above); only the 64-bit build ran under Wine"
    elif [ $code != 0 ]; then
        failed+=("32-bit walk")
    fi
fi

export INSTALATOR_E2E_REUSE_PREFIX=1

step "Release: a second build in another folder, signed with a throwaway certificate"
# tools/release.sh builds the program alone once more, from a copy of the tracked files, and signs it; the tests
# compare it with build-win32's, verify the signature and run the signed program under Wine.
check "release" /usr/bin/python3 -m unittest discover -s tests/release -t tests/release -v

step "Benchmarks"
check "start-up benchmark" /usr/bin/python3 tests/bench/startup.py
check "deployment benchmark" /usr/bin/python3 tests/bench/deployment.py
check "32-bit walk benchmark" /usr/bin/python3 tests/bench/walk_i386.py

if [ ${#failed[@]} -gt 0 ]; then
    step "FAILED: ${failed[*]}"
    exit 1
fi
step "All tests passed"
