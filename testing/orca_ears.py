"""What Orca spoke, as the tests that listen to it read it: the texts speech-dispatcher's capture
module wrote, one line each, to the file named by SPOKEN (see orca_session.sh), and keys pressed
as a pupil presses them, through the X server."""

import os
import subprocess
import sys
import time
import unicodedata

SPOKEN = os.environ["SPOKEN"]
failures = []
passes = []

# What speech-dispatcher's Japanese symbol dictionary makes of 、。！（） and the long-vowel mark
# at Orca's usual punctuation level. The program gives Orca none of them.
SYMBOL_NAMES = ("テン", "マル", "カンタンフ", "カッコ", "チョーオン")


def check(what, ok):
    (passes if ok else failures).append(what)
    if not ok:
        print("FAILED: " + what, file=sys.stderr)
    return ok


def report():
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


def plain(text):
    """One utterance as compared: speech takes full-width letters as their plain forms, and
    Orca ends each utterance with a full stop, which the Japanese dictionary reads "ピリオド"."""
    text = unicodedata.normalize("NFKC", text).strip()
    for ending in ("ピリオド", "."):
        text = text.removesuffix(ending).strip()
    return text


def said():
    """Every whole line written so far: one still being written is left for the next look."""
    with open(SPOKEN, "rb") as spoken:
        written = spoken.read()
    whole = written[: written.rfind(b"\n") + 1]
    return [plain(line) for line in whole.decode("utf-8", errors="replace").splitlines()]


def said_since(mark):
    return said()[mark:]


def wait_said(what, mark, test, seconds=15):
    """The first utterance since the mark that passes the test, waiting up to the seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for line in said_since(mark):
            if test(line):
                check("Orca said " + what, True)
                return line
        time.sleep(0.05)
    check("Orca said %s (it said: %s)" % (what, said_since(mark)), False)
    return None


def settled(silence=1.5, seconds=30):
    """Waits until Orca has said nothing new for the silence: it has finished what it was saying
    (a page read through as it loads). A key pressed while Orca reads moves from where the
    reading has got to, not from the focus."""
    end = time.monotonic() + seconds
    count, since = len(said()), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        now = len(said())
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= silence:
            return True
    return False


def quiet_for(seconds, what):
    mark = len(said())
    time.sleep(seconds)
    return check("%s speaks nothing: %s" % (what, said_since(mark)), said_since(mark) == [])


def no_symbol_names():
    spoken = [line for line in said() if any(name in line for name in SYMBOL_NAMES)]
    return check("no punctuation read out by name: %s" % spoken, spoken == [])


def key(*names, pause=0.3):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(pause)
