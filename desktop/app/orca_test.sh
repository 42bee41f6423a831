#!/usr/bin/env bash
# The real program heard through the real screen reader (see testing/orca_session.sh).
# orca_test.py works the drill with keys alone and judges what was spoken.
# Usage: orca_test.sh PATH/TO/card-drill
set -euo pipefail

program="$(realpath "${1:?usage: $0 path/to/card-drill}")"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../testing/orca_session.sh"
own_session "$@"
source "$here/../../testing/script_kit.sh"
start_orca

# Qt turns its AT-SPI bridge on because a screen reader runs, as on a learner's desktop.
"$program" >"$work/program.log" 2>&1 &
pids+=($!)

status=0
PYTHONPATH="$here/../../testing" /usr/bin/python3 "$here/orca_test.py" || status=$?
if [[ "$status" -ne 0 || -n "${CARD_DRILL_SHOW_SPEECH:-}" ]]; then
    echo "--- all Orca spoke:" >&2
    cat "$SPOKEN" >&2
fi
exit "$status"
