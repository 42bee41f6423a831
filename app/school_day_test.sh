#!/usr/bin/env bash
# Runs the school-day memory test under a real X server. Usage: school_day_test.sh PATH/TO/school-day-test
set -euo pipefail
test_program="${1:?usage: $0 path/to/school-day-test}"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../testing/virtual_desktop.sh"
start_virtual_desktop "$work"
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$test_program"
