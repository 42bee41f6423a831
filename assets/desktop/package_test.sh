#!/usr/bin/env bash
# Checks the Debian package: lintian finds no error, and its unpacked tree is what the desktop
# expects and starts. Usage: package_test.sh card-drill_VERSION_ARCH.deb
set -euo pipefail
deb="$(realpath "${1:?usage: $0 PACKAGE.deb}")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
echo "lintian $(basename "$deb"):"
lintian --fail-on error --tag-display-limit 0 "$deb" || { echo "FAILED: lintian found errors" >&2; exit 1; }
dpkg-deb -x "$deb" "$root"
# Built with the hardening Debian's dpkg-buildflags gives: the stack protector, and control-flow
# protection, whose landing pads (endbr64) stand at the functions' entries. (The CET note itself
# needs every object linked in to carry it, and Debian 12's crt1.o and crti.o do not.)
binary="$root/usr/bin/card-drill"
# (Whole outputs are read: a grep that stops early would fail the pipe under pipefail.)
[[ "$(nm -D "$binary" | grep -c ' U __stack_chk_fail')" -ge 1 ]] || { echo "FAILED: no stack protector" >&2; exit 1; }
if [[ "$(dpkg-deb -f "$deb" Architecture)" == amd64 ]]; then
    [[ "$(objdump -d "$binary" | grep -c endbr64)" -ge 1 ]] || { echo "FAILED: no control-flow protection" >&2; exit 1; }
fi
echo "hardened: stack protector and control-flow protection"
"$(dirname "$0")/check_installed.sh" "$root/usr" "$(dpkg-deb -f "$deb" Version)"
