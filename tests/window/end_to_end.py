# SPDX-License-Identifier: MIT
"""Drives the real calculator with X events and reads it through AT-SPI.

Run by EndToEnd.sh inside a private X server and session bus. Every step waits, with a
time limit, until the accessibility tree shows the expected state.
"""
import subprocess

from atspi_session import (Calculator, Failure, click, extents, main, showing, text, type_keys,
                           wait_for, xdotool)


def history_rows(calc):
    table = calc.control("历史记录", "table").queryTable()
    return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
            for r in range(table.nRows)]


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
    wait_for(f"history rows {rows}", lambda: history_rows(calc) == rows)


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

        print("Ctrl+V with nothing on the clipboard pastes nothing")
        click(calc.control("公式", "text"))
        xdotool("key", "ctrl+v")

        print("typing a formula and Enter")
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
        for key in ("7", "加", "8", "等于"):  # keys by their accessible names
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
    main(run)
