"""Reads the running card-drill through AT-SPI, as a screen reader does: finds the menu's buttons
by name, opens the drill, starts a run and answers with real key presses, and reads back the
problem, the answer and the verdict from the accessibility tree. Prints each window's tree."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passes = []
heard_changes = []
told = []


def check(what, ok):
    (passes if ok else failures).append(what)
    if not ok:
        print("FAILED: " + what, file=sys.stderr)


def pump(seconds):
    """Lets AT-SPI events in for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    raise SystemExit("FAILED: never found " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "card-drill":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None, starts=None):
    for node, _ in walk(root):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if starts is not None and not node.name.startswith(starts):
            continue
        return node
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for node in app:
        if node is not None and node.name == title and node.getState().contains(
                pyatspi.STATE_SHOWING):
            return node
    return None


def print_tree(root):
    print("--- " + root.name)
    for node, depth in walk(root):
        state = node.getState()
        silent = not state.contains(pyatspi.STATE_VISIBLE)
        if silent or not node.name:
            continue  # not announced
        print("  " * depth + "%s: %s" % (node.getRoleName(), node.name))


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)
    pump(0.3)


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
    expression = problem.name[len("問題の式 "):]
    # Heard with its signs in words, such as "マイナス マイナス3 たす マイナス5": written back as
    # "--3+-5", plain Python.
    for word, sign in (("プラス", "+"), ("マイナス", "-"), ("たす", "+"), ("ひく", "-")):
        expression = expression.replace(word, sign)
    answer = eval(expression.replace(" ", ""))
    check("problem number 1", find(drill, "label", "問題 1") is not None)

    keys = ["minus" if c == "-" else c for c in str(answer)]
    key(*keys)
    check("answer panel reads " + str(answer),
          find(drill, "label", "解答欄 " + (("マイナス%d" % -answer) if answer < 0 else str(answer)))
          is not None)
    heard_changes.clear()
    told.clear()
    key("Return")
    verdict = "答えを判定 正解です 次の問題に挑戦しよう！"
    check("verdict read from the tree", find(drill, "label", verdict) is not None)
    check("count read from the tree", find(drill, "label", "正答数 1") is not None)
    end = time.monotonic() + 3
    while (verdict not in heard_changes or not told) and time.monotonic() < end:
        pump(0.1)
    check("the verdict's name change was sent (heard: %s)" % heard_changes, verdict in heard_changes)
    check("the verdict and the count were told as one notification (told: %s)" % told,
          told == [verdict + "、正答数 1"])
    # A reader that listens to the keys makes Qt pass them on without their times. Enter held
    # down for two seconds (X repeats it about 25 times a second) still checks once.
    pyatspi.Registry.registerKeystrokeListener(
        lambda event: False, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True)
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    pump(2)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    pump(0.5)
    count = find(drill, "label", starts="正答数 ")
    check("Enter held down checks once (%s)" % (count.name if count else "no count"),
          count is not None and count.name == "正答数 2")
    key("Escape")
    check("Escape leaves the drill open", window("練習問題") is not None)
    print("problem: %s = %d" % (expression, answer))
    print_tree(drill)

    click(find(drill, "push button", "終了"))
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
