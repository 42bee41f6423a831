#!/usr/bin/env bash
# The real program in a virtual X server with a window manager, driven by real clicks and judged
# only by what the X server and the screen show: titles, client sizes and colours at the layout's
# places. Usage: end_to_end_test.sh PATH/TO/card-drill
set -euo pipefail

program="${1:?usage: $0 path/to/card-drill}"
unset QT_QPA_PLATFORM # the real window system, whatever the other tests use
source "$(dirname "$0")/../../testing/script_kit.sh"

# --- the X server and the window manager ----------------------------------------------------
start_virtual_desktop

# --- helpers ---------------------------------------------------------------------------------
client_size() { # id -> WxH
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}
click() { # id x y, in client coordinates; what follows waits for the click's effect
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
is_modal() { # id
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL
}

# --- the menu --------------------------------------------------------------------------------
"$program" &
program_pid=$!
pids+=("$program_pid")
menu=$(window_titled "ミトランメニュー")
check "menu client area is 792x522" [ "$(client_size "$menu")" = 792x522 ]
check_soon "menu background" shows_only "$menu" "#C0FFFF" 700 480 80 30
# The first cards come two seconds after the start.
check_soon "demonstration shows a card picture" shows "$menu" "#FFFFFF" 100 260 90 130
check_soon "demonstration shows the sign in its cell" shows "$menu" "#000000" 466 402 100 60
check_soon "demonstration shows the sum in purple" shows "$menu" "#800080" 586 402 100 60
check "nothing but background where the card store lies" shows_only "$menu" "#C0FFFF" 672 272 105 145

# --- the drill -------------------------------------------------------------------------------
click "$menu" 564 88 # 練習問題をする
drill=$(window_titled "Form1")
check "drill client area is 760x506" [ "$(client_size "$drill")" = 760x506 ]
check "drill is modal" is_modal "$drill"
click "$drill" 148 460 # 0
click "$drill" 244 348 # 答え合わせ: before any problem the answer is 0
check_soon "right check is light blue" shows "$drill" "#0000FF" 146 194 253 53
check_soon "count of right checks shows" shows "$drill" "#008080" 618 218 109 37

click "$drill" 304 24 # 基本問題スタート
click "$drill" 92 460 # 9
click "$drill" 92 460 # 9
click "$drill" 244 348 # 答え合わせ: 99 is never the sum of two digits
check_soon "wrong check is light red" shows "$drill" "#FF0000" 146 194 253 53
check "wrong check is not light blue" lacks "$drill" "#0000FF" 146 194 253 53
check "problem terms are shown" shows "$drill" "#000040" 48 88 241 57

click "$drill" 440 288 # ヒント
for cell in 384 456; do
    check_soon "hint cell at x=$cell is red or black" shows "$drill" "#FF0000|#000000" "$cell" 360 73 41
done
check_soon "hint caption is magenta" shows "$drill" "#FF00FF" 400 440 321 25
check_soon "clock shows the elapsed time" shows "$drill" "#008080" 618 170 125 29

# A digit held down for two seconds, with the X server repeating it, types once: the answer panel
# shows one digit, and nothing to the right of it. The check after it is the moment to look: the
# program takes its input in order, so once the verdict shows, every repeat of the key was taken.
click "$drill" 244 292 # CLS（訂正）
wait_until 15 lacks "$drill" "#000080" 10 194 116 53 # the answer cleared
wait_until 15 lacks "$drill" "#FF0000|#0000FF" 146 194 253 53 # and the verdict
xdotool keydown 7
sleep 2 # the time the key is held down: the X server repeats it meanwhile
xdotool keyup 7
click "$drill" 244 348 # 答え合わせ
check_soon "the answer is checked after the held key" shows "$drill" "#FF0000|#0000FF" 146 194 253 53
check "a held digit is typed" shows "$drill" "#000080" 10 194 34 53
check "a held digit is typed once" lacks "$drill" "#000080" 46 194 80 53

wmctrl -i -c "$drill" # the close box
check_soon "drill closes with its close box" no_window_titled "Form1"

# --- the explanation page --------------------------------------------------------------------
click "$menu" 564 40 # 考え方の説明を見る
page=$(window_titled "計算説明ページ")
check "page client area is 792x537" [ "$(client_size "$page")" = 792x537 ]
click "$page" 296 96 # （正の数）＋（負の数）
check_soon "expression in green" shows "$page" "#008000" 48 176 305 81
check_soon "explanation in red" shows "$page" "#FF0000" 352 176 425 153
check_soon "rewritten expression in navy" shows "$page" "#000080" 40 264 305 65
check_soon "left card shows" shows "$page" "#FFFFFF" 84 340 95 135
check_soon "right card shows" shows "$page" "#FFFFFF" 212 340 95 135
check "nothing but background where the card store lies" shows_only "$page" "#FFFFC0" 640 360 105 145
click "$page" 604 32 # メニューページに戻る
check_soon "back button closes the page" no_window_titled "計算説明ページ"

# --- the end ---------------------------------------------------------------------------------
click "$menu" 564 136 # 終了する
check_soon "program ends after 終了する" ended "$program_pid"
status=0
ended "$program_pid" && { wait "$program_pid" || status=$?; }
check "program exits with status 0" [ "$status" = 0 ]

report_checks
