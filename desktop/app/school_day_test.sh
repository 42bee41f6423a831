#!/usr/bin/env bash
# Runs the school-day memory test under a real X server. Usage: school_day_test.sh PATH/TO/school-day-test
set -euo pipefail
test_program="${1:?usage: $0 path/to/school-day-test}"
source "$(dirname "$0")/../../testing/script_kit.sh"
start_virtual_desktop
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$test_program"
