#!/bin/sh
# Runs a command where every 32-bit x86 Linux program (Wine's 32-bit loader among them) runs through
# qemu-i386-static: for a machine whose kernel starts no 32-bit program, so that the shipped 32-bit
# Instalator.exe can still be run under Wine.
#
#   tools/with_qemu_i386.sh COMMAND [ARGS...]
#
# The command runs in a new user namespace with a mount namespace and a binfmt_misc of its own
# (kernels since 6.7 give each user namespace one), where qemu is registered for i386 ELF files.
# Nothing outside that namespace changes and no system setting is touched. Debian's own
# qemu-i386.conf leaves i386 out on an amd64 machine, so the rule is written here. Inside, the
# command sees itself as root and INSTALATOR_I386_THROUGH_QEMU=1 tells the tests where they run.
# Exits 125 when the namespace or qemu is not available (the message says which).
qemu=/usr/bin/qemu-i386-static
if [ ! -x "$qemu" ]; then
    echo "with_qemu_i386: $qemu is not installed (Debian package qemu-user-static)" >&2
    exit 125
fi
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
rule=":qemu-i386:M::$magic:$mask:$qemu:OCF"
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "with_qemu_i386: this machine lets no user make a user namespace (unshare --user)" >&2
    exit 125
fi
# binfmt_misc reads the \x escapes itself. The "F" flag opens qemu when the rule is written.
exec unshare --user --map-root-user --mount sh -c '
    if ! mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null ||
        ! printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register 2>/dev/null; then
        echo "with_qemu_i386: this kernel gives a user namespace no binfmt_misc of its own (it needs 6.7 or later)" >&2
        exit 125
    fi
    shift
    INSTALATOR_I386_THROUGH_QEMU=1 exec "$@"' sh "$rule" "$@"
