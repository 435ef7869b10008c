# Shared by the README's two commands (tools/run_demo.sh, tests/run_all.sh); source it, then call
# ensure_packages with the Debian packages needed, and ensure_polish_locale.
# Idempotent and quiet: a machine that already has everything is checked in a second or two.

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    case " ${missing[*]}" in
        *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ;;
    esac
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Generates a UTF-8 locale of the system once: ensure_locale pl_PL.UTF-8
ensure_locale() {
    local name=$1
    if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
        as_root sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
        as_root locale-gen >/dev/null
    fi
}

# Wine must run with a Polish locale, as the laboratory PCs do (ANSI code page 1250).
ensure_polish_locale() {
    ensure_locale pl_PL.UTF-8
}

# What building and running the program under Wine needs.
# Carlito stands in for Calibri, which Wine lacks; Pillow reads the screenshots. Python modules from
# Debian are seen by Debian's interpreter, so the scripts that drive Wine run under /usr/bin/python3.
WINE_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine64 wine32:i386 xvfb fonts-wine
               fonts-crosextra-carlito locales cmake make g++ python3 python3-pil)

# Configures (once) and builds a cross build of the Windows program: cross_build <dir> <32|64> [targets...]
cross_build() {
    local dir=$1 bits=$2
    shift 2
    local toolchain=cmake/toolchain-mingw32.cmake
    [ "$bits" = 64 ] && toolchain=cmake/toolchain-mingw64.cmake
    [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release ${INSTALATOR_CMAKE_ARGS:-} >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$dir" -j2 --target "$@"
    else
        cmake --build "$dir" -j2
    fi
}

# Wine's 32-bit loader is a 32-bit Linux program; some virtual machines' kernels refuse to start one
# ("Exec format error"). There a 32-bit Windows program cannot run under Debian's Wine, and what runs
# under Wine is the 64-bit build of the same sources (tests/e2e/winenv.py decides the same way).
machine_runs_32bit_programs() {
    /usr/lib/wine/wine --version >/dev/null 2>&1
}
