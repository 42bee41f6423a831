#!/usr/bin/env bash
# Machines that cannot show the program: each start gets one clear line on stderr and status 1
# within a second, no abort and no core file; and a machine without a Japanese font still starts,
# warns once, and ends with status 0 from its end button. Usage: start_up_test.sh PATH/TO/card-drill
set -uo pipefail

program="$(realpath "${1:?usage: $0 path/to/card-drill}")"
source "$(dirname "$0")/../../testing/script_kit.sh"

# A display number no server listens on.
dead=":$((200 + RANDOM % 300))"
while [[ -e "/tmp/.X11-unix/X${dead#:}" ]]; do dead=":$((200 + RANDOM % 300))"; done

cases=(
    "DISPLAY unset|env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|^card-drill: no graphical display: DISPLAY is not set; run it inside a desktop session$"
    "DISPLAY of a dead server|env -u QT_QPA_PLATFORM DISPLAY=$dead|^card-drill: cannot connect to the graphical display \"$dead\"; check that the desktop session is running and that DISPLAY names it$"
    "-platform nosuch|env DISPLAY=$dead|^card-drill: the window system \"nosuch\" is not available here; choose one of: .*xcb.*$|-platform nosuch"
    "QT_QPA_PLATFORM=wayland without its plugin|env DISPLAY=$dead WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland|^card-drill: the window system \"wayland\" is not available here; choose one of: .*$"
    "a platform list and no display|env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland;xcb|^card-drill: no graphical display for any window system tried \(wayland;xcb\): Wayland: Qt's Wayland support is not installed \(Debian package qt6-wayland\); X11: DISPLAY is not set; run it inside a desktop session$"
    "a Wayland session without Qt's Wayland support|env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0|^card-drill: no graphical display for any window system tried \(wayland;xcb\): Wayland: Qt's Wayland support is not installed \(Debian package qt6-wayland\); X11: DISPLAY is not set; run it inside a desktop session$"
)
mkdir -p "$work/run"
for row in "${cases[@]}"; do
    IFS='|' read -r name environment expected arguments <<<"$row"
    rm -f "$work/run"/core*
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    (cd "$work/run" && ulimit -c unlimited && $environment "$program" $arguments 2>"$work/stderr" >/dev/null)
    status=$?
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    check "$name: exit status 1 (got $status)" test "$status" -eq 1
    check "$name: one line on stderr (got: $(cat "$work/stderr"))" test "$(wc -l <"$work/stderr")" -eq 1
    check "$name: the line says why" grep -Eq "$expected" "$work/stderr"
    check "$name: no core file" test -z "$(ls "$work/run")"
    check "$name: within a second (${elapsed_ms} ms)" test "$elapsed_ms" -lt 1000
done

# --- no Japanese font: a font configuration with only a Latin face ---------------------------
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$work/fontcache</cachedir></fontconfig>
CONF
start_virtual_desktop
FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$program" 2>"$work/font-stderr" &
program_pid=$!
pids+=("$program_pid")
menu=$(window_titled "ミトランメニュー" || true)
check "no Japanese font: the menu still opens" test -n "$menu"
notice=$(window_titled "card-drill: no Japanese font" || true)
check "no Japanese font: a message says so over the menu" test -n "$notice"
if [[ -n "$notice" ]]; then
    xdotool windowactivate --sync "$notice" key Return 2>/dev/null
    check_soon "no Japanese font: Return closes the message" no_window_titled "card-drill: no Japanese font"
fi
if [[ -n "$menu" ]]; then
    xdotool mousemove --window "$menu" 564 136 click 1 # 終了する
fi
wait_until 15 ended "$program_pid" || kill "$program_pid" 2>/dev/null
wait "$program_pid"
status=$?
check "no Japanese font: the end button ends with status 0 (got $status)" test "$status" -eq 0
check "no Japanese font: warned once, naming the font and its package ($(cat "$work/font-stderr"))" \
    test "$(grep -c 'card-drill: no Japanese font:.*IPAPGothic.*fonts-ipafont-gothic' "$work/font-stderr")" -eq 1

# --- started as launchers start it: standard error or output closed, Qt's own -reverse --------
# Each must open the menu and end from "終了する" at its place in the layout, with status 0: with a
# descriptor closed, the display's connection must not take its number (Qt's first warning would
# go into the display's socket); with -reverse the window must not be mirrored.
ends_from_its_end_button() { # NAME COMMAND...
    local name="$1"
    shift
    QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@" &
    local pid=$!
    pids+=("$pid")
    local menu
    menu=$(window_titled "ミトランメニュー" || true)
    check "$name: the menu opens" test -n "$menu"
    [[ -n "$menu" ]] && xdotool mousemove --window "$menu" 564 136 click 1 # 終了する
    wait_until 15 ended "$pid" || kill "$pid" 2>/dev/null
    wait "$pid"
    local status=$?
    check "$name: ends from its end button with status 0 (got $status)" test "$status" -eq 0
}
ends_from_its_end_button "standard error closed" bash -c 'exec "$0" 2>&-' "$program"
ends_from_its_end_button "standard output and input closed" bash -c 'exec "$0" >&- <&-' "$program"
ends_from_its_end_button "-reverse" "$program" -reverse
ends_from_its_end_button "QT_QPA_PLATFORM=wayland;xcb in an X11 session" \
    env QT_QPA_PLATFORM="wayland;xcb" "$program"
# Asked by the window manager to go full screen or maximised, the menu keeps its own size.
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" 2>/dev/null &
pids+=($!)
menu=$(window_titled "ミトランメニュー" || true)
if [[ -n "$menu" ]]; then
    wmctrl -i -r "$menu" -b add,fullscreen
    wmctrl -i -r "$menu" -b add,maximized_vert,maximized_horz
    # The window manager takes its requests in order: once this last one shows, it has dealt
    # with the two before it, and the program has been told of them.
    wmctrl -i -r "$menu" -b add,above
    wait_until 15 eval "xprop -id $menu _NET_WM_STATE | grep -q ABOVE"
    check_soon "full screen and maximised are refused" \
        eval "! xprop -id $menu _NET_WM_STATE | grep -Eq 'FULLSCREEN|MAXIMIZED'"
    check_soon "the menu keeps its size" \
        eval "xwininfo -id $menu | grep -q 'Width: 792' && xwininfo -id $menu | grep -q 'Height: 522'"
    xdotool mousemove --window "$menu" 564 136 click 1 # 終了する
fi

# A desktop session's manager: the program does not register with it, so it cannot fail to.
ends_from_its_end_button "SESSION_MANAGER set" \
    env SESSION_MANAGER="local/nohost:@$work/no-session-manager" bash -c 'exec "$0" 2>"$1"' \
    "$program" "$work/session-stderr"
check "SESSION_MANAGER set: nothing said of session management ($(cat "$work/session-stderr"))" \
    bash -c "! grep -qi 'session management' '$work/session-stderr'"

# --- a whole session under strace: nothing written, no socket but the display's and the bus's --
# Run twice without XDG_RUNTIME_DIR: once where the login manager made /run/user/<id>, once where
# nothing did (then Qt would make a runtime folder in /tmp).
whole_session() { # name, then the environment's command
    local name="$1" menu drill page
    shift
    dbus-daemon --session --fork --print-address=3 --print-pid=4 --address="unix:path=$work/bus" \
        3>"$work/bus-address" 4>"$work/bus-pid"
    pids+=("$(cat "$work/bus-pid")")
    # (A leak check cannot run under a tracer: the sanitized build leaves it out here.)
    "$@" DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus-address")" QT_QPA_PLATFORM=xcb \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o "$work/trace" -e trace=%file,%network,%ipc "$program" 2>"$work/session-stderr" &
    pids+=($!)
    local traced=$!
    # Each step waits for what the one before it shows: a step taken early is lost (a click on the
    # menu while the modal drill is still there is refused).
    menu=$(window_titled "ミトランメニュー" || true)
    wait_until 15 shows "$menu" "#FFFFFF" 100 260 90 130 # the demonstration's first card
    xdotool mousemove --window "$menu" 564 88 click 1 # 練習問題をする
    drill=$(window_titled "Form1" || true)
    local step
    for step in "304 24;#000040;48 88 241 57" "92 460;#000080;10 194 34 53" \
        "244 348;#FF0000|#0000FF;146 194 253 53" "440 288;#FF00FF;400 440 321 25"; do
        IFS=';' read -r at colour area <<<"$step" # start, 9, check, hint: each shows its mark
        # shellcheck disable=SC2086
        xdotool mousemove --window "$drill" $at click 1
        # shellcheck disable=SC2086
        wait_until 15 shows "$drill" "$colour" $area
    done
    xdotool mousemove --window "$drill" 244 292 click 1 # CLS（訂正）
    wait_until 15 lacks "$drill" "#000080" 10 194 116 53
    wmctrl -i -c "$drill"
    wait_until 15 no_window_titled "Form1"
    xdotool mousemove --window "$menu" 564 40 click 1 # 考え方の説明を見る
    page=$(window_titled "計算説明ページ" || true)
    xdotool mousemove --window "$page" 296 96 click 1 # the first example
    wait_until 15 shows "$page" "#008000" 48 176 305 81
    xdotool mousemove --window "$page" 604 32 click 1 # メニューページに戻る
    wait_until 15 no_window_titled "計算説明ページ"
    xdotool mousemove --window "$menu" 564 136 click 1 # 終了する
    wait "$traced"
    local status=$?
    check "$name: the session ran to its end button (status $status)" \
        test -n "$page" -a "$status" -eq 0
    local written connected
    written=$(grep -E '^[0-9]+ +((mkdir|rename|unlink|rmdir|link|symlink|mknod)(at2?)?|creat|truncate)\(|^[0-9]+ +open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT)' \
        "$work/trace" | grep -Ev '"/dev/null"|= -1 ' || true)
    connected=$(grep -E 'connect\(' "$work/trace" | grep -v '= -1 ' |
        grep -Ev "sun_path=@?\"(/tmp/.X11-unix/X${DISPLAY#:}|$work/bus)\"" || true)
    check "$name: nothing opened for writing, made or removed: ${written:-none}" test -z "$written"
    check "$name: no socket but the display's and the bus's: ${connected:-none}" test -z "$connected"
    check "$name: nothing said ($(cat "$work/session-stderr"))" test ! -s "$work/session-stderr"
    kill "$(cat "$work/bus-pid")" 2>/dev/null
}
if [[ "$(id -u)" -eq 0 ]]; then
    login_folder="/run/user/0"
    made_login_folder=no
    if [[ ! -d "$login_folder" ]]; then
        mkdir -p -m 0700 "$login_folder" && made_login_folder=yes
    fi
    whole_session "no XDG_RUNTIME_DIR, the login manager's folder" env -u XDG_RUNTIME_DIR
    [[ "$made_login_folder" == yes ]] && rmdir "$login_folder"
fi
stray="${TMPDIR:-/tmp}/runtime-$(id -un)"
if [[ ! -e "$stray" && ! -d "/run/user/$(id -u)" ]]; then
    whole_session "no runtime folder at all" env -u XDG_RUNTIME_DIR
    check "no runtime folder at all: none made in the temporary folder" test ! -e "$stray"
fi

report_checks
