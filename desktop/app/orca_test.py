"""Works the drill with keys alone while Orca runs, and judges what Orca spoke."""

import subprocess
import sys
import time

from heard import in_words, typed, written
from orca_ears import (check, key, no_symbol_names, quiet_for, report, said, said_since,
                       wait_said)


def window(title):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise SystemExit("FAILED: no window titled " + title)


window("ミトランメニュー")
wait_said("the menu's first button as the menu comes up", 0, lambda l: l.startswith("考え方の説明を見る"),
          seconds=15)
mark = len(said())
key("Tab")
wait_said("the button the focus moved to", mark, lambda l: "練習問題をする" in l)
mark = len(said())
key("Return")  # Enter, like Space, presses the focused button
window("Form1")
wait_said("the drill by what it is", mark, lambda l: l.startswith("練習問題"))
wait_said("the drill's first button", mark, lambda l: l.startswith("次の問題を表示する"))
# Orca takes the program's events and the keys in order: what the opening told comes before the
# next button's name.
key("Tab")
wait_said("the next button", mark, lambda l: l.startswith("終了"))
opening = said_since(mark)
check("opening the drill tells nothing but the window and the focus: %s" % opening,
      not any("正答数" in l or "問題の式" in l or "経過時間" in l for l in opening))

key("Tab")
mark = len(said())
key("space")  # 基本問題スタート
problem = wait_said("the problem after a start", mark, lambda l: l.startswith("問題 1 問題の式 "))
if problem is None:
    raise SystemExit(1)
check("the problem's signs are words: " + problem,
      not any(c in problem for c in "+-−＋－()（）"))
expression = problem[len("問題 1 問題の式 "):].split(" 正答数")[0]
answer = eval(written(expression))
print("heard: %s  written: %s = %d" % (problem, written(expression), answer))

key(*typed(answer + 1))
typing = wait_said("the answer as it is typed", mark,
                   lambda l: l == "解答欄 " + in_words(answer + 1))
# Whatever the start told was told before the keys typed after it were heard.
told = said_since(mark)
told = told[:told.index(typing)] if typing in told else told
check("the problem told once: %s" % told, sum("問題の式" in l for l in told) == 1)
mark = len(said())
key("Return")
wrong = wait_said("the verdict on a wrong answer", mark,
                  lambda l: l == "答えを判定 間違いです 再入力せよ ヒント参照")
mark = len(said())
key("BackSpace")
wait_said("that CLS cleared the answer and the verdict", mark,
          lambda l: l == "解答欄 答えを判定 消去")
mark = len(said())
key(*typed(answer))
key("Return")
wait_said("the verdict and the count on a right answer", mark,
          lambda l: l == "答えを判定 正解です 次の問題に挑戦しよう 正答数 1")

# Held down for two seconds while the screen reader listens to the keys (X repeats it about 25
# times a second): one more check, no more.
mark = len(said())
subprocess.run(["xdotool", "keydown", "Return"], check=True)
time.sleep(2)
subprocess.run(["xdotool", "keyup", "Return"], check=True)
# Every check the held key made is heard before the button Tab moves to.
key("Tab")
wait_said("the button after the start", mark, lambda l: "プッシュボタン" in l)
counts = [l for l in said_since(mark) if "正答数" in l]
check("Enter held down checks once: %s" % counts,
      len(counts) == 1 and counts[0].endswith("正答数 2"))

key("shift+Tab", "shift+Tab", "shift+Tab")
mark = len(said())
key("shift+Tab")
wait_said("the hint button", mark, lambda l: l.startswith("ヒント"))
for press in ("the hint", "the hint again, its caption once"):
    mark = len(said())
    key("space")
    hint = wait_said(press, mark, lambda l: l.startswith("ヒント ") and "赤字 黒字" in l)
    check("%s: %s" % (press, hint), hint is not None and hint.count("赤字") == 1)

quiet_for(30, "30 s of idling")  # the time under test: a clock ticks through it

mark = len(said())
subprocess.run(["wmctrl", "-c", "Form1"], check=True)
wait_said("the menu again, on the button that opened the drill", mark,
          lambda l: l.startswith("練習問題をする"))
key("shift+Tab")  # from 練習問題をする back to 考え方の説明を見る
key("space")
window("計算説明ページ")
mark = len(said())
key("Tab")
mark = len(said())
key("Return")
wait_said("the worked example", mark,
          lambda l: l.startswith("式 ") and " 説明 " in l and " 書き直した式 イコール " in l)
mark = len(said())
key("Tab", "Tab", "Tab", "Tab", "Tab")  # to the seventh example, （負の数）ー（正の数）
wait_said("the seventh example's button, its long-vowel mark a minus", mark,
          lambda l: l.startswith("負の数 ひく 正の数"))
mark = len(said())
subprocess.run(["wmctrl", "-c", "計算説明ページ"], check=True)
wait_said("the menu again, on the button that opened the page", mark,
          lambda l: l.startswith("考え方の説明を見る"))
subprocess.run(["wmctrl", "-c", "ミトランメニュー"], check=True)
no_symbol_names()
sys.exit(report())
