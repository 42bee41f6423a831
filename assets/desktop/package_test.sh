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
"$(dirname "$0")/check_installed.sh" "$root/usr" "$(dpkg-deb -f "$deb" Version)"
