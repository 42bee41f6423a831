#!/usr/bin/env bash
# Installs a build into a temporary prefix, as `cmake --install` does for any user, and checks the
# installed tree. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: $0 BUILD_DIR}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
"$(dirname "$0")/check_installed.sh" "$root/usr" "$version"
