#!/usr/bin/env bash
# Checks an installed tree as a desktop sees it: the files where the desktop looks for them, the
# icon at its sizes, the entry naming them, --version, and the program starting from there into
# its menu with its icon and ending from its end button. Usage: check_installed.sh PREFIX VERSION
set -uo pipefail
prefix="$(realpath "${1:?usage: $0 PREFIX VERSION}")"
version="${2:?usage: $0 PREFIX VERSION}"
id=io.github.carddrill.CardDrill
source "$(dirname "$0")/../../testing/script_kit.sh"

cat >"$work/expected" <<LIST
bin/card-drill
share/applications/$id.desktop
share/doc/card-drill/changelog.gz
share/doc/card-drill/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/card-drill.1.gz
share/metainfo/$id.metainfo.xml
LIST
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
check "the installed files are the desktop's ($(diff "$work/expected" "$work/installed" | tr '\n' ' '))" \
    diff -q "$work/expected" "$work/installed"
for size in 48 128 256; do
    check "icon at ${size} px" test "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null)" = "${size}x${size}"
done
check "the entry starts card-drill" grep -qx 'Exec=card-drill' "$prefix/share/applications/$id.desktop"
check "the entry names the icon" grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
check "the entry names the windows' class" grep -qx "StartupWMClass=card-drill" "$prefix/share/applications/$id.desktop"
check "--version prints the version" test "$(env -u DISPLAY "$prefix/bin/card-drill" --version)" = "card-drill $version"
check "--help prints one line" test "$(env -u DISPLAY "$prefix/bin/card-drill" --help | wc -l)" -eq 1
check "--version into a full disk fails with status 1" bash -c "! env -u DISPLAY '$prefix/bin/card-drill' --version >/dev/full"

start_virtual_desktop
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$prefix/bin/card-drill" 2>"$work/stderr" &
program_pid=$!
pids+=("$program_pid")
menu=$(window_titled "ミトランメニュー" || true)
check "the installed program opens its menu" test -n "$menu"
if [[ -n "$menu" ]]; then
    check "the menu window carries the application icon" bash -c "xprop -id $menu _NET_WM_ICON | grep -q 'Icon'"
    check "the window's class is the entry's" bash -c "xprop -id $menu WM_CLASS | grep -q '\"card-drill\"$'"
    xdotool mousemove --window "$menu" 564 136 click 1 # 終了する
fi
wait_until 15 ended "$program_pid" || kill "$program_pid" 2>/dev/null
wait "$program_pid"
status=$?
check "the end button ends it with status 0 (got $status)" test "$status" -eq 0

report_checks
