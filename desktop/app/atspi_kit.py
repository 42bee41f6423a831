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


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)
    pump(0.3)
