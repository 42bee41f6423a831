"""Works the drill with keys alone while Orca runs, and judges what Orca spoke: the texts that
speech-dispatcher's capture module wrote, one line each, to the file named by SPOKEN."""

import os
import subprocess
import sys
import time
import unicodedata

from atspi_kit import written  # the expression as the learner writes it down from what was heard

SPOKEN = os.environ["SPOKEN"]
failures = []
passes = []


def check(what, ok):
    (passes if ok else failures).append(what)
    if not ok:
        print("FAILED: " + what, file=sys.stderr)


def said():
    """Speech takes full-width letters as their plain forms: compared as such."""
    with open(SPOKEN, encoding="utf-8") as spoken:
        return [plain(line.rstrip("\n")) for line in spoken]


def plain(text):
    return unicodedata.normalize("NFKC", text)


def said_since(mark):
    return said()[mark:]


def wait_said(what, mark, test, seconds=5):
    """The first line since the mark that passes the test, waiting up to the seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for line in said_since(mark):
            if test(line):
                check("Orca said " + what, True)
                return line
        time.sleep(0.05)
    check("Orca said " + what + " (it said: %s)" % said_since(mark), False)
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.3)


def window(title):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise SystemExit("FAILED: no window titled " + title)


def in_words(number):
    return ("マイナス%d" % -number) if number < 0 else str(number)


def typed(number):
    return ["minus" if c == "-" else c for c in str(number)]


window("ミトランメニュー")
time.sleep(1)
mark = len(said())
key("Tab")
wait_said("the button the focus moved to", mark, lambda l: "練習問題をする" in l)
mark = len(said())
key("Return")  # Enter, like Space, presses the focused button
window("Form1")
wait_said("the drill by what it is", mark, lambda l: l.startswith("練習問題"))
time.sleep(1.5)
opening = said_since(mark)
check("opening the drill tells nothing but the window and the focus: %s" % opening,
      not any("正答数" in l or "問題の式" in l or "経過時間" in l for l in opening))

key("Tab", "Tab")
mark = len(said())
key("space")  # 基本問題スタート
problem = wait_said("the problem after a start", mark, lambda l: l.startswith("問題 1、問題の式 "))
if problem is None:
    raise SystemExit(1)
time.sleep(1)
check("the problem told once: %s" % said_since(mark),
      sum("問題の式" in l for l in said_since(mark)) == 1)
check("the problem's signs are words: " + problem,
      not any(c in problem for c in "+-−＋－()（）"))
expression = problem.rstrip(".").split("、")[1][len("問題の式 "):]
answer = eval(written(expression))
print("heard: %s  written: %s = %d" % (problem, written(expression), answer))

mark = len(said())
key(*typed(answer + 1))
wait_said("the answer as it is typed", mark, lambda l: l.rstrip(".") == "解答欄 " + in_words(answer + 1))
mark = len(said())
key("Return")
wrong = wait_said("the verdict on a wrong answer", mark,
                  lambda l: l.startswith("答えを判定 間違いです。 再入力せよ"))
check("no count after a wrong check: %s" % wrong, wrong is not None and "正答数" not in wrong)

key("BackSpace")
mark = len(said())
key(*typed(answer))
key("Return")
wait_said("the verdict and the count on a right answer", mark,
          lambda l: l.rstrip(".") == plain("答えを判定 正解です 次の問題に挑戦しよう！、正答数 1"))

# Held down for two seconds while the screen reader listens to the keys (X repeats it about 25
# times a second): one more check, no more.
mark = len(said())
subprocess.run(["xdotool", "keydown", "Return"], check=True)
time.sleep(2)
subprocess.run(["xdotool", "keyup", "Return"], check=True)
time.sleep(1)
counts = [l for l in said_since(mark) if "正答数" in l]
check("Enter held down checks once: %s" % counts,
      len(counts) == 1 and counts[0].endswith("正答数 2."))

key("shift+Tab", "shift+Tab")
mark = len(said())
key("shift+Tab")
wait_said("the hint button", mark, lambda l: l.startswith("ヒント"))
mark = len(said())
key("space")
wait_said("the hint", mark, lambda l: l.startswith("ヒント ") and "赤字、黒字を集めて合わせる" in l)

mark = len(said())
time.sleep(30)
check("30 s of idling speaks nothing: %s" % said_since(mark), said_since(mark) == [])

subprocess.run(["wmctrl", "-c", "Form1"], check=True)
time.sleep(1)
mark = len(said())
key("shift+Tab")  # from 練習問題をする back to 考え方の説明を見る
key("space")
window("計算説明ページ")
key("Tab")
mark = len(said())
key("Return")
wait_said("the worked example", mark,
          lambda l: l.startswith("式 ") and "、説明 " in l and "書き直した式 イコール" in l)
subprocess.run(["wmctrl", "-c", "計算説明ページ"], check=True)
time.sleep(0.5)
subprocess.run(["wmctrl", "-c", "ミトランメニュー"], check=True)

print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
