# SPDX-License-Identifier: MIT
"""Drives the real calculator with X events and reads it through AT-SPI.

Run by EndToEnd.sh inside a private X server and session bus. Every step waits, with a
time limit, until the accessibility tree shows the expected state.
"""
import subprocess
import sys
import time

import pyatspi

STEP_TIMEOUT = 15  # seconds


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls `probe` until it returns something true; returns that value."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
        except Exception as error:  # the tree changes under our feet while the app works
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def click(node, times=1):
    x, y = centre(node)
    xdotool("mousemove", x, y)
    xdotool("click", "--repeat", times, "--delay", 120, 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text(node):
    return node.queryText().getText(0, -1)


class Calculator:
    def __init__(self, path):
        self.process = subprocess.Popen([path])
        self.app = wait_for("the calculator on the accessibility bus", self._application)
        self.frame = wait_for("its window", lambda: self.find("计算器", "frame", self.app))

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

    def rows(self):
        table = self.control("历史记录", "table").queryTable()
        return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(table.nRows)]

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def expect_layout(calc, height, formula_shown, screen):
    frame_x, frame_y, frame_w, frame_h = wait_for(
        f"a window {height} px high", lambda: (e := extents(calc.frame))[3] == height and e)
    if frame_w != 532:
        raise Failure(f"window is {frame_w} px wide")
    if formula_shown:
        screen_w, screen_h = screen
        if (frame_x, frame_y) != ((screen_w - 532) // 2, (screen_h - 496) // 2):
            raise Failure(f"window at {frame_x},{frame_y} is not centred")
    for name, role in (("公式", "text"), ("历史记录", "table")):
        wait_for(f"{name} {'shown' if formula_shown else 'hidden'}",
                 lambda: (lambda n: n is None or showing(n) == formula_shown)(calc.find(name, role)))
    # The display row and the keypad sit below the menu bar, higher up in scientific mode.
    menu_bottom = extents(calc.control("", "menu bar"))[1] + extents(calc.control("", "menu bar"))[3]
    display_top = extents(calc.control("显示栏", "panel"))[1] - menu_bottom
    keypad_top = extents(calc.control("数字键", "panel"))[1] - menu_bottom
    expected = (80, 120) if formula_shown else (7, 45)
    if (display_top, keypad_top) != expected:
        raise Failure(f"display row and keypad at {display_top}, {keypad_top}, not {expected}")


def expect_text(calc, name, value):
    node = calc.control(name, "text")
    wait_for(f"{name} to read {value!r}", lambda: text(node) == value)


def expect_rows(calc, rows):
    wait_for(f"history rows {rows}", lambda: calc.rows() == rows)


def type_keys(keys):
    xdotool("type", "--delay", 60, keys)


def run(path):
    screen = tuple(int(v) for v in subprocess.run(
        ["xdotool", "getdisplaygeometry"], check=True, capture_output=True,
        text=True).stdout.split())
    calc = Calculator(path)
    try:
        print("start-up: formula mode, centred")
        expect_layout(calc, 496, True, screen)
        expect_text(calc, "显示", "0")
        expect_text(calc, "公式", "")
        expect_rows(calc, [])

        print("menu click: scientific mode")
        click(calc.control("科学计算器(K)", "menu item"))
        expect_layout(calc, 272, False, screen)

        print("Alt+G: formula mode")
        xdotool("key", "alt+g")
        expect_layout(calc, 496, True, screen)

        print("typing a formula and Enter")
        click(calc.control("公式", "text"))
        type_keys("1+2")
        expect_text(calc, "公式", "1+2")
        xdotool("key", "Return")
        expect_text(calc, "显示", "3")
        expect_rows(calc, [["1", "1+2", "3"]])

        xdotool("key", "BackSpace", "BackSpace", "BackSpace")
        type_keys("4*5")
        xdotool("key", "KP_Enter")
        expect_text(calc, "显示", "20")
        expect_rows(calc, [["1", "1+2", "3"], ["2", "4*5", "20"]])
        expect_text(calc, "公式", "4*5")

        print("a refused character: the message box")
        type_keys("a")
        box = calc.control("Varnix提示", "alert")
        wait_for("the message", lambda: calc.find("无效输入", "label", box))
        wait_for("its 确定 button", lambda: calc.find("确定", "push button", box))
        xdotool("key", "Return")
        wait_for("the box to close", lambda: calc.find("Varnix提示", "alert") is None)
        expect_text(calc, "公式", "4*5")

        print("double-click recalls row 1")
        table = calc.control("历史记录", "table").queryTable()
        click(table.getAccessibleAt(0, 1), times=2)
        expect_text(calc, "公式", "1+2")
        expect_text(calc, "显示", "3")

        print("keypad clicks in scientific mode")
        xdotool("key", "alt+k")
        expect_layout(calc, 272, False, screen)
        for key in ("7", "+", "8", "="):
            click(calc.control(key, "push button"))
        expect_text(calc, "显示", "15")

        print("back to formula mode: the rows are kept")
        click(calc.control("公式计算器(G)", "menu item"))
        expect_layout(calc, 496, True, screen)
        expect_rows(calc, [["1", "1+2", "3"], ["2", "4*5", "20"]])
        expect_text(calc, "显示", "0")
    finally:
        calc.close()
    print("end-to-end: all steps passed")


if __name__ == "__main__":
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
