"""A blind pupil at the web site: Orca in its default settings (browse mode, as it starts on a web
page; no Orca command pressed), keys alone, and nothing but what Orca speaks to go by. A basic and
a standard problem are solved from the words alone."""

import os
import re
import subprocess
import sys

from heard import in_words, typed, written
from orca_ears import (check, key, no_symbol_names, quiet_for, report, said, said_since,
                       settled, wait_said)

BROWSER = os.environ["BROWSER"]


def press_and_hear(names, what, test, seconds=15):
    mark = len(said())
    key(*names)
    return wait_said(what, mark, test, seconds)


def solve(start_key):
    """Starts a problem from the focused start button, writes down what is heard, answers it
    wrong once, clears, and answers it right. The count heard after it."""
    problem = press_and_hear(start_key, "the problem after a start",
                             lambda l: l.startswith("問題 1 問題の式 "))
    if problem is None:
        raise SystemExit(report())
    mark = len(said()) - 1
    expression = problem[len("問題 1 問題の式 "):].split(" 正答数")[0]
    answer = eval(written(expression))
    print("%s: heard %r, written %s = %d" % (BROWSER, problem, written(expression), answer))

    wrong = answer + 1
    for count in range(1, len(typed(wrong)) + 1):
        part = "".join(typed(wrong)[:count]).replace("minus", "-")
        heard = "解答欄 " + ("マイナス" if part == "-" else in_words(int(part)))
        press_and_hear(typed(wrong)[count - 1:count], "the typed answer " + part,
                       lambda l, heard=heard: l == heard)
        if count == 1:
            # Orca takes the page's words and the keys in order: whatever the start told, it
            # told before the first key typed after it was heard.
            told = said_since(mark)
            told = told[:told.index(heard)] if heard in told else told
            echoes = ("space", "return", "dash", "minus") + tuple("0123456789")
            check("the problem told once, no term again on its own: %s" % told,
                  [l for l in told if l not in echoes] == [problem])
    verdict = "答えを判定 間違いです 再入力せよ ヒント参照"
    press_and_hear(["Return"], "the verdict on a wrong answer", lambda l: l == verdict)
    press_and_hear(["Return"], "the same verdict on checking again", lambda l: l == verdict)
    press_and_hear(["BackSpace"], "that CLS cleared the answer and the verdict",
                   lambda l: l == "解答欄 答えを判定 消去")
    key(*typed(answer))
    return press_and_hear(["Return"], "the verdict and the count on a right answer",
                          lambda l: l.startswith("答えを判定 正解です 次の問題に挑戦しよう 正答数 "))


wait_said("the page loaded", 0, lambda l: "ミトランメニュー" in l, seconds=30)
# Orca reads the page through as it loads; a key pressed before it has is taken by the reading.
# The title, drawn on two lines, is heard whole.
wait_said("the menu's title whole, as the page is read through", 0,
          lambda l: "トランプを用いてミトランをする" in l, seconds=30)
settled(silence=2)  # the page read through to its end: the first Tab moves from the focus
press_and_hear(["Tab"], "the drill's button", lambda l: l.startswith("練習問題をする"))
mark = len(said())
key("Return")
wait_said("the drill by its name", mark, lambda l: l.startswith("練習問題"))
wait_said("the drill's first button", mark, lambda l: l.startswith("次の問題を表示する"))

key("Tab", "Tab")  # 終了, 基本問題スタート
right = solve(["space"])
check("the count after a right answer: %s" % right, right is not None and right.endswith("正答数 1"))

# The keys move along the drill's toolbar; the keypad keys are heard by caption, then the key.
press_and_hear(["Right"], "the arrow key moving to the next button",
               lambda l: l.startswith("標準問題スタート"))
press_and_hear(["Right", "Right", "Right", "Right"], "the keypad's 1 by its caption, then its key",
               lambda l: l.startswith("1 キーボードでは 1 キー"))
# Tab and Shift+Tab go round inside the window.
press_and_hear(["Home"], "Home on the first button", lambda l: l.startswith("次の問題を表示する"))
press_and_hear(["shift+Tab"], "Shift+Tab from the first button coming round to the window's last",
               lambda l: l.startswith("閉じる"))
press_and_hear(["shift+Tab"], "Shift+Tab to the hint", lambda l: l.startswith("ヒント"))
for press in ("the hint", "the hint again, its caption once"):
    hint = press_and_hear(["space"], press, lambda l: l.startswith("ヒント ") and "赤字 黒字" in l)
    check("%s: %s" % (press, hint), hint is not None and hint.count("赤字") == 1)

quiet_for(30, "30 s of idling")

key("Home", "Right", "Right", "Right")  # 標準問題スタート
right = solve(["space"])
check("a standard problem's count: %s" % right, right is not None and right.endswith("正答数 1"))

key("End")  # the close box, the last stop
press_and_hear(["space"], "the menu again, on the button that opened the drill",
               lambda l: l.startswith("練習問題をする"))
key("shift+Tab")  # 考え方の説明を見る
mark = len(said())
key("Return")
wait_said("the explanation page by its name", mark, lambda l: l.startswith("計算説明ページ"))
wait_said("its first example's button, in words", mark, lambda l: l.startswith("正の数 たす 正の数"))
press_and_hear(["Escape"], "the menu after Escape, on the button that opened the page",
               lambda l: l.startswith("考え方の説明を見る"))
key("Tab", "Tab")  # 終了する
mark = len(said())
press_and_hear(["Return"], "the closing screen",
               lambda l: "終了しました このタブは閉じてかまいません" in l)
# The run's record with it: two problems, each right at its second check, and the code for the
# teacher spelled a character at a time.
wait_said("the run in words", mark,
          lambda l: "問題 2 問 1 回目で正解 0 問 ヒントを見て正解 0 問 次へ進んだ 0 問" in l)
wait_said("the code for the teacher", mark, lambda l: "先生に見せるコード" in l)
settled(silence=2)  # Orca speaks a long description in parts
heard_code = re.search(r"先生に見せるコード((?: [0-9A-Z]){24})(?![0-9A-Z])", " ".join(said_since(mark)))
check("the code heard a character at a time: %r" % (heard_code and heard_code.group(1)),
      heard_code is not None)
no_symbol_names()

# A start that fails: the words take the focus and are heard, with the line for the teacher.
key("ctrl+l")
subprocess.run(["xdotool", "type", "--delay", "20", os.environ["BROKEN_URL"]], check=True)
mark = len(said())
key("Return")
wait_said("the failure's title", mark, lambda l: "ミトランを始められませんでした" in l, seconds=15)
wait_said("what to do, in words without punctuation named", mark,
          lambda l: "必要なファイルを読み込めませんでした ページを読み込み直してください" in l)
wait_said("the teacher's line naming the file", mark, lambda l: "card" in l and "wasm" in l)
spoken = [line for line in said_since(mark) if any(name in line for name in ("テン", "マル", "カッコ"))]
check("the failure heard without punctuation named: %s" % spoken, spoken == [])
sys.exit(report())
