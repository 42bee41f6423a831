# Sourced by the scripts that drive the real program: a virtual X server with a window manager.
# shellcheck shell=bash

# start_virtual_desktop WORK_DIR: starts Xvfb and openbox, adds their pids to the caller's `pids`
# array and exports DISPLAY.
start_virtual_desktop() {
    local work="$1"
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
    export DISPLAY=":$(head -n 1 "$work/display")"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}
