#!/usr/bin/env bash
# The real program read as a screen reader reads it: a virtual X server, a D-Bus session bus and
# the AT-SPI registry, and a Python script (screen_reader_test.py, keyboard_layouts_test.py) that
# walks the accessibility tree while real clicks and key presses work the drill. The script ends
# the program with its end button.
# Usage: atspi_session.sh SCRIPT.py PATH/TO/card-drill
set -euo pipefail

script="${1:?usage: $0 SCRIPT.py path/to/card-drill}"
program="${2:?usage: $0 SCRIPT.py path/to/card-drill}"
here="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${CARD_DRILL_IN_SESSION_BUS:-}" ]]; then
    # A private session bus for this run alone, gone when the test ends.
    exec env CARD_DRILL_IN_SESSION_BUS=1 dbus-run-session -- "$0" "$@" 2> >(grep -v "fd limit" >&2)
fi

unset QT_QPA_PLATFORM

source "$here/../../testing/script_kit.sh"
start_virtual_desktop
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# The reader listens first, as a screen reader runs before the program starts: Qt learns which
# events are listened to as it starts. (Debian's own python3, which has the AT-SPI bindings.)
export LISTENING="$work/listening"
PYTHONPATH="$here/../../testing" /usr/bin/python3 "$here/$script" &
reader_pid=$!
wait_until 15 test -e "$LISTENING" || true

# Qt speaks to AT-SPI when a screen reader is running; here the test is that reader.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
wait "$reader_pid" || status=$?
wait_until 15 ended "$program_pid" || true
if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAILED: the program did not end after its end button" >&2
    status=1
elif ! wait "$program_pid"; then
    echo "FAILED: the program ended with a failure:" >&2
    cat "$work/program.log" >&2
    status=1
fi
exit "$status"
