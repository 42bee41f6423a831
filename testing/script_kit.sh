# Sourced by the scripts that drive the real program: a work folder cleaned up at the end, a tally
# of checks, and a virtual X server with a window manager.
# shellcheck shell=bash

# Makes `work` (a temporary folder) and `pids` (processes to stop); both go when the script ends.
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # A browser's helper processes may write into its profile for a moment after it has ended.
    wait_until 10 rm -rf "$work" 2>/dev/null || rm -rf "$work" || true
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
# wait_until SECONDS COMMAND...: asks again every 50 ms until the command succeeds; fails once the
# seconds have passed without it. Every step that depends on what the program does next waits so
# for that state, however slowly a busy machine brings it.
wait_until() {
    local seconds="$1"
    shift
    local end=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME//[.,]/} < end)) || return 1
        sleep 0.05
    done
}
# check_soon DESCRIPTION COMMAND...: a check of a state the program reaches by itself a moment
# after an input: the command has up to 15 s to succeed.
check_soon() {
    local what="$1"
    shift
    check "$what" wait_until 15 "$@"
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
    wait_until 15 test -s "$work/display" || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    # The window manager once more if it is not up in time, with what it said each time.
    start_window_manager || start_window_manager ||
        { echo "openbox did not start" >&2; return 1; }
}
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 15 eval 'wmctrl -m >/dev/null 2>&1' && return 0
    echo "openbox is not up after 15 s; it said: $(cat "$work/openbox.log")" >&2
    return 1
}

# visible_window_titled TITLE: prints the id of a visible window with exactly that title, if one
# is there now.
visible_window_titled() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && echo "$id"
}
# window_titled TITLE: the id of the visible window with exactly that title, waiting up to 15 s.
window_titled() {
    local id
    id=$(wait_until 15 visible_window_titled "$1") || { echo "no window titled $1" >&2; return 1; }
    echo "$id"
}
# no_window_titled TITLE: no visible window has that title (now).
no_window_titled() {
    ! visible_window_titled "$1" >/dev/null
}
# ended PID: the process has ended (now).
ended() {
    ! kill -0 "$1" 2>/dev/null
}

# --- what a window shows: its pixels, read from the X server --------------------------------
# shoot ID: the window's pixels into $work/shot.png.
shoot() {
    [[ -n "$1" ]] && import -window "$1" "$work/shot.png" 2>/dev/null
}
# colours_in X Y W H: the colours of that area of the last shot, one #RRGGBB a line.
colours_in() {
    convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -depth 8 -format %c histogram:info:- |
        grep -o '#[0-9A-F]\{6\}' | sort -u
}
# shows ID COLOUR X Y W H: the window shows the colour (an extended regular expression, such as
# '#FF0000|#000000') somewhere in that area of its client, now.
shows() {
    shoot "$1" && colours_in "$3" "$4" "$5" "$6" | grep -qxE "$2"
}
# shows_only ID COLOUR X Y W H: that area of the window is all the one colour, now.
shows_only() {
    shoot "$1" && [[ "$(colours_in "$3" "$4" "$5" "$6")" == "$2" ]]
}
# lacks ID COLOUR X Y W H: the window shows that area without the colour, now.
lacks() {
    shoot "$1" && ! colours_in "$3" "$4" "$5" "$6" | grep -qxE "$2"
}
