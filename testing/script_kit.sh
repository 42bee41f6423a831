# Sourced by the scripts that drive the real program: a work folder cleaned up at the end, a tally
# of checks, and a virtual X server with a window manager.
# shellcheck shell=bash

# Makes `work` (a temporary folder) and `pids` (processes to stop); both go when the script ends.
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
passes=0
# check DESCRIPTION COMMAND...: the command must succeed.
check() {
    local what="$1"
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "FAILED: $what" >&2
    fi
}
# The closing line, and the script's status.
report_checks() {
    echo "$passes passed, $failures failed"
    ((failures == 0))
}

# Starts Xvfb and openbox, adds their pids to `pids` and exports DISPLAY.
start_virtual_desktop() {
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
    export DISPLAY=":$(head -n 1 "$work/display")"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}

# window_titled TITLE: the id of the visible window with exactly that title, waiting up to 10 s.
window_titled() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [[ -n "$id" ]] && break
        sleep 0.05
    done
    [[ -n "$id" ]] || { echo "no window titled $1" >&2; return 1; }
    echo "$id"
}
