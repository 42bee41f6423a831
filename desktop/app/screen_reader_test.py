"""Reads the running card-drill through AT-SPI, as a screen reader does: finds the menu's buttons
by name, opens the drill, starts a run and answers with real key presses, and reads back the
problem, the answer and the verdict from the accessibility tree. Prints each window's tree."""

import os
import subprocess
import sys
import time

import pyatspi

from atspi_kit import all_taken, check, check_soon, click, find, pump, report, wait_for, walk, window
from heard import in_words, typed, written

heard_changes = []
told = []


def print_tree(root):
    print("--- " + root.name)
    for node, depth in walk(root):
        state = node.getState()
        silent = not state.contains(pyatspi.STATE_VISIBLE)
        if silent or not node.name:
            continue  # not announced
        print("  " * depth + "%s: %s" % (node.getRoleName(), node.name))


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)
    pump(0.3)


def on_name_change(event):
    heard_changes.append(event.source.name if event.source else "")


def on_show(event):
    if event.source is not None and event.source.getRoleName() == "notification" and event.detail1:
        told.append(event.source.name)


def main():
    pyatspi.Registry.registerEventListener(on_name_change,
                                           "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_show, "object:state-changed:showing")
    open(os.environ["LISTENING"], "w").close()
    menu = wait_for("the menu in the accessibility tree", lambda: window("ミトランメニュー"))
    for caption in ("考え方の説明を見る", "練習問題をする", "終了する"):
        check("menu button " + caption, find(menu, "push button", caption) is not None)
    wait_for("the demonstration's first cards",
             lambda: find(menu, "label", starts="カードの和 "), seconds=5)
    print_tree(menu)

    click(find(menu, "push button", "練習問題をする"))
    drill = wait_for("the drill window, named by what it is", lambda: window("練習問題"))
    check("problem number empty before a start", find(drill, "label", "問題") is not None)
    click(find(drill, "push button", "基本問題スタート"))
    problem = wait_for("the problem", lambda: find(drill, "label", starts="問題の式 "))
    expression = written(problem.name[len("問題の式 "):])
    answer = eval(expression)  # such as "--3+-5", plain Python
    check("problem number 1", find(drill, "label", "問題 1") is not None)

    key(*typed(answer))
    check_soon("answer panel reads " + str(answer),
               lambda: find(drill, "label", "解答欄 " + in_words(answer)) is not None)
    heard_changes.clear()
    told.clear()
    key("Return")
    verdict = "答えを判定 正解です 次の問題に挑戦しよう"
    check_soon("verdict read from the tree", lambda: find(drill, "label", verdict) is not None)
    check_soon("count read from the tree", lambda: find(drill, "label", "正答数 1") is not None)
    end = time.monotonic() + 15
    while (verdict not in heard_changes or not told) and time.monotonic() < end:
        pump(0.1)
    check("the verdict's name change was sent (heard: %s)" % heard_changes, verdict in heard_changes)
    check("the verdict and the count were told as one notification (told: %s)" % told,
          told == [verdict + " 正答数 1"])
    # A reader that listens to the keys makes Qt pass them on without their times. Enter held
    # down for two seconds (X repeats it about 25 times a second) still checks once.
    pyatspi.Registry.registerKeystrokeListener(
        lambda event: False, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True)
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    pump(2)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    all_taken(drill)
    count = find(drill, "label", starts="正答数 ")
    check("Enter held down checks once (%s)" % (count.name if count else "no count"),
          count is not None and count.name == "正答数 2")
    key("Escape")
    all_taken(drill)  # the key after it has been taken: so has Escape
    check("Escape leaves the drill open", window("練習問題") is not None)
    print("problem: %s = %d" % (expression, answer))
    print_tree(drill)

    click(find(drill, "push button", "終了"))
    return report()


if __name__ == "__main__":
    sys.exit(main())
