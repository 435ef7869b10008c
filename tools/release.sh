#!/usr/bin/env bash
# Makes a release: builds the shipped 32-bit program from the tree as committed and writes into DIR
#   Instalator.exe     the program (signed when a certificate is given, see below);
#   SHA256SUMS         its SHA-256 and that of the notes, as `sha256sum -c` reads them;
#   release-notes.txt  version, commit, the template set's figures and the SHA-256 of every template.
#
#   tools/release.sh [--uncommitted] DIR
#
# The build is made from a copy of the committed tree in a folder of its own, so uncommitted changes never reach a
# release and any clean build of the same commit gives the same bytes. --uncommitted takes the files as they
# stand instead, new ones included (for trying a release, and for the test command); its notes say so.
#
# Signing (Authenticode, SHA-256, with osslsigncode) when both are set:
#   INSTALATOR_SIGN_PFX        the maker's certificate and key, a PKCS#12 file;
#   INSTALATOR_SIGN_PASSWORD   its password;
#   INSTALATOR_SIGN_TIMESTAMP_URL  (optional) an RFC 3161 time-stamping service, so the signature outlives the
#                              certificate.
# INSTALATOR_RELEASE_WORK=FOLDER keeps the copy of the tree and its build there (default: a temporary folder,
# removed at the end).
set -euo pipefail

usage() {
    echo "usage: tools/release.sh [--uncommitted] DIR" >&2
    exit 2
}
uncommitted=false
case "${1:-}" in
    --uncommitted) uncommitted=true; shift ;;
    -*) usage ;;
esac
[ $# -eq 1 ] || usage

repo=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
source "$repo/tools/machine_setup.sh"
ensure_packages g++-mingw-w64-i686-posix cmake make git python3 python3-pefile osslsigncode

sign=false
if [ -n "${INSTALATOR_SIGN_PFX:-}" ] || [ -n "${INSTALATOR_SIGN_PASSWORD+set}" ]; then
    if [ -z "${INSTALATOR_SIGN_PFX:-}" ] || [ -z "${INSTALATOR_SIGN_PASSWORD+set}" ]; then
        echo "release: set both INSTALATOR_SIGN_PFX and INSTALATOR_SIGN_PASSWORD to sign, or neither" >&2
        exit 2
    fi
    [ -r "$INSTALATOR_SIGN_PFX" ] || { echo "release: cannot read $INSTALATOR_SIGN_PFX" >&2; exit 2; }
    sign=true
fi

# A clone made by another user is still ours to read (root building a fresh clone, for one).
in_repo() { git -C "$repo" -c safe.directory="$repo" "$@"; }
in_repo rev-parse --verify -q HEAD >/dev/null || { echo "release: $repo is not a git clone with a commit" >&2; exit 2; }
commit=$(in_repo rev-parse HEAD)
tree=$commit
described=$commit
if $uncommitted; then
    # The files as they stand, new ones too (all that git does not ignore), as a tree made in an index of our own:
    # neither the user's index nor any branch is touched.
    index_dir=$(mktemp -d)
    export GIT_INDEX_FILE=$index_dir/index
    in_repo read-tree HEAD
    in_repo add -A
    tree=$(in_repo write-tree)
    unset GIT_INDEX_FILE
    rm -rf "$index_dir"
    if [ "$tree" != "$(in_repo rev-parse 'HEAD^{tree}')" ]; then
        described="$commit with uncommitted changes (not a release)"
    fi
elif [ -n "$(in_repo status --porcelain --untracked-files=no)" ]; then
    echo "release: uncommitted changes are left out; building $commit as committed"
fi

work=${INSTALATOR_RELEASE_WORK:-}
if [ -z "$work" ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/instalator-release.XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/src" "$work/build"
mkdir "$work/src"
in_repo archive "$tree" | tar -x -C "$work/src"

echo "Building $described"
(cd "$work/src" && cross_build "$work/build" 32 Instalator)
built=$work/build/app/Instalator.exe

rm -f "$out/Instalator.exe" "$out/SHA256SUMS" "$out/release-notes.txt"
if $sign; then
    echo "Signing with $INSTALATOR_SIGN_PFX"
    timestamp=()
    [ -n "${INSTALATOR_SIGN_TIMESTAMP_URL:-}" ] && timestamp=(-ts "$INSTALATOR_SIGN_TIMESTAMP_URL")
    # The password goes through a pipe, not the command line that every user of the machine can read.
    osslsigncode sign -pkcs12 "$INSTALATOR_SIGN_PFX" -readpass <(printf '%s' "$INSTALATOR_SIGN_PASSWORD") \
        -h sha256 -n Instalator "${timestamp[@]}" -in "$built" -out "$out/Instalator.exe" >/dev/null
else
    cp "$built" "$out/Instalator.exe"
fi

/usr/bin/python3 "$repo/tools/release_notes.py" --tree "$work/src" --commit "$described" --built "$built" \
    "$out/Instalator.exe" >"$out/release-notes.txt"
(cd "$out" && sha256sum Instalator.exe release-notes.txt >SHA256SUMS)
echo "Release in $out:"
(cd "$out" && cat SHA256SUMS)
