# SPDX-License-Identifier: MIT
"""Helpers for the checks that drive the real calculator with X events and read it through
AT-SPI: waiting with a time limit, xdotool input, and finding the calculator's controls.

Imported by the checks run through tests/support/xsession.sh, which puts this folder on the
import path; it starts nothing by itself.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_TIMEOUT = 15  # seconds


class Failure(Exception):
    pass


def pump(seconds):
    """Delivers pending AT-SPI events to their listeners for `seconds`."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Delivers events and polls `probe` until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        pump(0.05)
        try:
            last = probe()
        except Exception as error:  # the tree changes under our feet while the app works
            last = error
        if last and not isinstance(last, Exception):
            return last
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def type_keys(keys):
    xdotool("type", "--delay", 60, keys)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def click(node, times=1):
    xdotool("mousemove", *centre(node))
    xdotool("click", "--repeat", times, "--delay", 120, 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text(node):
    return node.queryText().getText(0, -1)


class Calculator:
    """The calculator process and its application node on the accessibility bus."""

    def __init__(self, path):
        self.process = subprocess.Popen([path])
        try:
            self.app = wait_for("the calculator on the accessibility bus", self._application)
            self.frame = wait_for("its window", lambda: self.find("计算器", "frame"))
        except Failure:
            self.close()  # no caller holds it yet to close it
            raise

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "calcsolver":
                return app
        return None

    def find(self, name, role, root=None):
        """Searches the whole application: message boxes are windows of their own."""
        return pyatspi.findDescendant(
            root or self.app, lambda n: n.name == name and n.getRoleName() == role)

    def control(self, name, role):
        return wait_for(f"the {role} {name!r}", lambda: self.find(name, role))

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def main(run):
    """Runs `run` on the program path given as the first argument; a Failure exits with 1."""
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
