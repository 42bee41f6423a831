"""What the end-to-end scripts share to read the running card-drill through AT-SPI, as a screen
reader does, and to click it: checks with a tally, the event pump, finding windows and nodes."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passes = []


def check(what, ok):
    (passes if ok else failures).append(what)
    if not ok:
        print("FAILED: " + what, file=sys.stderr)


def report():
    """The closing line; the script's status."""
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


def pump(seconds):
    """Lets AT-SPI events in for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def check_soon(what, ok, seconds=15):
    """A check of a state the program reaches by itself a moment after an input: ok() has up to
    the seconds to become true."""
    end = time.monotonic() + seconds
    while not ok() and time.monotonic() < end:
        pump(0.1)
    check(what, ok())


def wait_for(what, find, seconds=15):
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


def focused(root):
    """The node of the window that has the keyboard focus, or None."""
    for node, _ in walk(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def all_taken(root):
    """Returns once the program has taken every key sent before: Tab moves the focus, and the
    program takes its keys in order. For a check of what did not happen (a key taken once, not
    twice), which no waiting for a state can show."""

    def name_of(node):
        return None if node is None else (node.getRoleName(), node.name)

    before = name_of(focused(root))
    subprocess.run(["xdotool", "key", "Tab"], check=True)

    def moved():
        now = focused(root)
        return now if now is not None and name_of(now) != before else None

    wait_for("the focus moved on by Tab", moved)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)
    pump(0.3)
