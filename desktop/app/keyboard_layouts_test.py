"""Types every answer character the drill takes on the US, Japanese (jp) and French (fr) keyboard
layouts, as real key events of the X server (XTEST), and reads 解答欄 back through AT-SPI: it must
show exactly what was typed. Characters that need Shift are typed twice over: once with Shift let
go before the key it shifts, as most people type, once after. The main row, the number pad (with
Num Lock on), Backspace, Delete, Return and the number pad's Enter; then the US layout again while
a screen reader listens to the keys, which makes Qt pass them on later."""

import os
import subprocess
import sys
import time

import pyatspi
from Xlib import X, XK, display
from Xlib.ext import xtest

from atspi_kit import check, check_soon, click, find, pump, report, wait_for, window
from heard import written

# A hand's pace between key events; far more than the program's "same moment" of a few ms.
STEP = 0.04

# The layouts, and what each makes a pupil type with Shift (the keys are found in the layout).
SHIFTED = {"us": "+", "jp": "+", "fr": "+0123456789"}

ANSWERS = ["+3+4", "+0123456789", "-1-1+2+2", "++--", "9+8-7+6"]


class Keyboard:
    """The X server's keyboard under one layout."""

    def __init__(self, layout):
        subprocess.run(["setxkbmap", "-layout", layout], check=True)
        self.display = display.Display()  # a new connection reads the new layout's key map
        self.shift = self.display.keysym_to_keycode(XK.XK_Shift_L)

    def key_of(self, keysym):
        """The key that types the symbol, and whether Shift is needed for it."""
        for code, index in sorted(self.display.keysym_to_keycodes(keysym), key=lambda c: c[1]):
            if index in (0, 1):
                return code, index == 1
        raise SystemExit("FAILED: no key types %#x on this layout" % keysym)

    def event(self, kind, code):
        xtest.fake_input(self.display, kind, code)
        self.display.sync()
        pump(STEP)

    def tap(self, code):
        self.event(X.KeyPress, code)
        self.event(X.KeyRelease, code)

    def type(self, text, shift_let_go_first):
        for character in text:
            code, shifted = self.key_of(ord(character))
            if not shifted:
                self.tap(code)
                continue
            self.event(X.KeyPress, self.shift)
            self.event(X.KeyPress, code)
            if shift_let_go_first:
                self.event(X.KeyRelease, self.shift)
                self.event(X.KeyRelease, code)
            else:
                self.event(X.KeyRelease, code)
                self.event(X.KeyRelease, self.shift)

    def tap_named(self, name):
        self.tap(self.display.keysym_to_keycode(XK.string_to_keysym(name)))


def shown(drill, caption):
    node = find(drill, "label", starts=caption)
    return written(node.name[len(caption):]) if node is not None else None


def expect_shown(drill, caption, text, what):
    """Waits for the panel to show the text: the program takes the keys in order."""
    end = time.monotonic() + 15
    while shown(drill, caption) != text and time.monotonic() < end:
        pump(0.1)
    now = shown(drill, caption)
    check("%s: %s shows %r (it shows %r)" % (what, caption, text, now), now == text)


def type_every_answer_key(drill, layout):
    keyboard = Keyboard(layout)
    for character in SHIFTED[layout]:
        check("%s: %s is typed with Shift" % (layout, character),
              keyboard.key_of(ord(character))[1])
    for shift_let_go_first in (True, False):
        order = "Shift let go first" if shift_let_go_first else "Shift let go last"
        for number, answer in enumerate(ANSWERS):
            keyboard.type(answer, shift_let_go_first)
            expect_shown(drill, "解答欄", answer, "%s, main row, %s" % (layout, order))
            keyboard.tap_named("BackSpace" if number % 2 else "Delete")
            expect_shown(drill, "解答欄", "", "%s, %s after %s" % (
                layout, "Backspace" if number % 2 else "Delete", answer))

    keyboard.tap_named("Num_Lock")
    pad = {"+": "KP_Add", "-": "KP_Subtract"}
    pad_answer = "+0123456789-+1"
    for character in pad_answer:
        keyboard.tap_named(pad.get(character, "KP_" + character))
    expect_shown(drill, "解答欄", pad_answer, "%s, number pad" % layout)
    for enter, clear in (("KP_Enter", "BackSpace"), ("Return", "Delete")):
        keyboard.tap_named(enter)
        verdict = wait_for("a verdict after " + enter,
                           lambda: find(drill, "label", starts="答えを判定 "))
        check("%s, %s checks the answer (%s)" % (layout, enter, verdict.name),
              "間違いです" in verdict.name)
        keyboard.tap_named(clear)
        expect_shown(drill, "解答欄", "", "%s, %s clears the answer" % (layout, clear))
        check_soon("%s, %s clears the verdict" % (layout, clear),
                   lambda: find(drill, "label", "答えを判定") is not None)
        keyboard.type(pad_answer, True)  # the wrong answer again, for the next Enter
    keyboard.tap_named("Delete")
    keyboard.tap_named("Num_Lock")


def main():
    open(os.environ["LISTENING"], "w").close()
    menu = wait_for("the menu", lambda: window("ミトランメニュー"))
    click(wait_for("the drill's button", lambda: find(menu, "push button", "練習問題をする")))
    drill = wait_for("the drill window", lambda: window("練習問題"))
    click(find(drill, "push button", "基本問題スタート"))
    wait_for("the first problem", lambda: find(drill, "label", starts="問題の式 "))

    for layout in SHIFTED:
        type_every_answer_key(drill, layout)

    # A screen reader that listens to the keys: Qt holds each key back and passes it on later.
    pyatspi.Registry.registerKeystrokeListener(
        lambda event: False, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True)
    type_every_answer_key(drill, "us")

    subprocess.run(["setxkbmap", "-layout", "us"], check=True)
    click(find(drill, "push button", "終了"))
    return report()


if __name__ == "__main__":
    sys.exit(main())
