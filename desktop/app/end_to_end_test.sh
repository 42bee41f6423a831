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
gone() { # title: true once no visible window has it
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}
client_size() { # id -> WxH
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}
click() { # id x y, in client coordinates
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.25
}
shoot() { # id -> the window's pixels in $work/shot.png
    import -window "$1" "$work/shot.png"
}
colours_in() { # x y w h -> the colours of that area of the last shot, one #RRGGBB a line
    convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -depth 8 -format %c histogram:info:- |
        grep -o '#[0-9A-F]\{6\}' | sort -u
}
has_colour() { # colour x y w h
    colours_in "$2" "$3" "$4" "$5" | grep -qx "$1"
}
only_colour() { # colour x y w h
    [[ "$(colours_in "$2" "$3" "$4" "$5")" == "$1" ]]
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
sleep 2.3 # the first cards come after two seconds
shoot "$menu"
check "menu background" only_colour "#C0FFFF" 700 480 80 30
check "nothing but background where the card store lies" only_colour "#C0FFFF" 672 272 105 145
check "demonstration shows a card face" has_colour "#FFFFFF" 100 260 90 130
check "demonstration shows the sign in its cell" has_colour "#000000" 466 402 100 60
check "demonstration shows the sum in purple" has_colour "#800080" 586 402 100 60

# --- the drill -------------------------------------------------------------------------------
click "$menu" 564 88 # 練習問題をする
drill=$(window_titled "Form1")
check "drill client area is 760x506" [ "$(client_size "$drill")" = 760x506 ]
check "drill is modal" is_modal "$drill"
click "$drill" 148 460 # 0
click "$drill" 244 348 # 答え合わせ: before any problem the answer is 0
shoot "$drill"
check "right check is light blue" has_colour "#0000FF" 146 194 253 53
check "count of right checks shows" has_colour "#008080" 618 218 109 37

click "$drill" 304 24 # 基本問題スタート
click "$drill" 92 460 # 9
click "$drill" 92 460 # 9
click "$drill" 244 348 # 答え合わせ: 99 is never the sum of two digits
shoot "$drill"
check "wrong check is light red" has_colour "#FF0000" 146 194 253 53
check "wrong check is not light blue" bash -c "! grep -qx '#0000FF' <<<'$(colours_in 146 194 253 53)'"
check "problem terms are shown" has_colour "#000040" 48 88 241 57

click "$drill" 440 288 # ヒント
sleep 1.1
shoot "$drill"
for cell in 384 456; do
    check "hint cell at x=$cell is red or black" \
        bash -c "grep -qxE '#FF0000|#000000' <<<'$(colours_in "$cell" 360 73 41)'"
done
check "hint caption is magenta" has_colour "#FF00FF" 400 440 321 25
check "clock shows the elapsed time" has_colour "#008080" 618 170 125 29

# A digit held down for two seconds, with the X server repeating it, types once: the answer panel
# shows one digit, and nothing to the right of it.
click "$drill" 244 292 # CLS（訂正）
xdotool keydown 7
sleep 2
xdotool keyup 7
sleep 0.3
shoot "$drill"
check "a held digit is typed" has_colour "#000080" 10 194 34 53
check "a held digit is typed once" bash -c "! grep -qx '#000080' <<<'$(colours_in 46 194 80 53)'"

wmctrl -i -c "$drill" # the close box
check "drill closes with its close box" gone "Form1"

# --- the explanation page --------------------------------------------------------------------
click "$menu" 564 40 # 考え方の説明を見る
page=$(window_titled "計算説明ページ")
check "page client area is 792x537" [ "$(client_size "$page")" = 792x537 ]
click "$page" 296 96 # （正の数）＋（負の数）
shoot "$page"
check "expression in green" has_colour "#008000" 48 176 305 81
check "explanation in red" has_colour "#FF0000" 352 176 425 153
check "rewritten expression in navy" has_colour "#000080" 40 264 305 65
check "left card shows" has_colour "#FFFFFF" 84 340 95 135
check "right card shows" has_colour "#FFFFFF" 212 340 95 135
check "nothing but background where the card store lies" only_colour "#FFFFC0" 640 360 105 145
click "$page" 604 32 # メニューページに戻る
check "back button closes the page" gone "計算説明ページ"

# --- the end ---------------------------------------------------------------------------------
click "$menu" 564 136 # 終了する
ended=no
for _ in $(seq 20); do
    kill -0 "$program_pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.05
done
check "program ends within a second of 終了する" [ "$ended" = yes ]
status=0
[[ "$ended" == yes ]] && { wait "$program_pid" || status=$?; }
check "program exits with status 0" [ "$status" = 0 ]

report_checks
