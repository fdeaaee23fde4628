# SPDX-License-Identifier: MIT
"""What a screen reader learns from the real calculator, through AT-SPI.

Run by AtSpiSession.sh inside a private X server and session bus. It drives the window with
real X events (xdotool) and checks the events and the tree a screen reader would read:
every new result on the display is announced, the Tab key reaches every push button, each
message box is an alert that carries its title, its text and its buttons, a history cell
too narrow for its text is read whole, and the history's copy menu is read out.
"""
import pyatspi
from atspi_session import (Calculator, Failure, centre, click, extents, main, pump, showing,
                           text, type_keys, wait_for, xdotool)


class Events:
    """Every AT-SPI event of the kinds a screen reader follows, in the order received."""

    KINDS = ("object:text-changed", "object:state-changed:focused", "window:create",
             "window:activate")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._record, *self.KINDS)

    def _record(self, event):
        try:
            name, role = event.source.name, event.source.getRoleName()
        except Exception:  # the source may be gone already
            name = role = None
        self.seen.append((event.type, name, role, event.detail1, str(event.any_data)))

    def mark(self):
        return len(self.seen)

    def wait(self, what, matches, since):
        """Waits for an event after `since` that `matches`; returns it."""
        def probe():
            return next((e for e in self.seen[since:] if matches(e)), None)
        return wait_for(what, probe)


def push_buttons(calc):
    found = pyatspi.findAllDescendants(
        calc.frame, lambda n: n.getRoleName() == "push button" and showing(n))
    return {n.name for n in found}


def expect_announced(calc, events, since, result):
    """The display has told AT-SPI that it now holds `result`."""
    events.wait(f"the display to announce {result!r}",
                lambda e: e[0] == "object:text-changed:insert" and e[1] == "显示"
                and e[2] == "text" and e[4] == result, since)
    display = text(calc.control("显示", "text"))
    if display != result:
        raise Failure(f"display reads {display!r}, not {result!r}")


def check_tab_chain(calc, events):
    """Tab from the first focus stop round to it again; every push button must get focus."""
    buttons = push_buttons(calc)
    if len(buttons) != 38:
        raise Failure(f"expected the 38 push buttons of the design, found {sorted(buttons)}")
    # A click on the window's bottom margin, where it does nothing, gives it the keyboard.
    x, _ = centre(calc.frame)
    _, y, _, height = extents(calc.frame)
    xdotool("mousemove", x, y + height - 3)
    xdotool("click", 1)
    pump(1)
    reached = []
    for _ in range(60):
        since = events.mark()
        xdotool("key", "Tab")
        event = events.wait("the focus to move on Tab",
                            lambda e: e[0] == "object:state-changed:focused" and e[3] == 1,
                            since)
        stop = (event[1], event[2])
        if reached and stop == reached[0]:
            break
        reached.append(stop)
    else:
        raise Failure(f"Tab never came round: {reached}")
    missing = buttons - {name for name, role in reached if role == "push button"}
    if missing:
        raise Failure(f"push buttons Tab never reaches: {sorted(missing)} (reached {reached})")
    for name, role in (("公式", "text"), ("显示", "text")):
        if (name, role) not in reached:
            raise Failure(f"Tab never reaches the {role} {name!r}: {reached}")
    print(f"tab chain: {len(reached)} stops, all {len(buttons)} push buttons among them")


def check_message_box(calc, events, since, prompt, buttons, answer_key):
    """A box appears as an alert titled Varnix提示 with its prompt and buttons."""
    events.wait("the box's window to be announced",
                lambda e: e[0] in ("window:create", "window:activate") and e[1] == "Varnix提示",
                since)
    box = calc.control("Varnix提示", "alert")
    wait_for(f"the prompt {prompt!r} in the box", lambda: calc.find(prompt, "label", box))
    for name in buttons:
        wait_for(f"the button {name!r} in the box", lambda: calc.find(name, "push button", box))
    xdotool("key", answer_key)
    wait_for("the box to close", lambda: calc.find("Varnix提示", "alert") is None)


def check_cut_cell(calc, events):
    """A history cell too narrow for its expression is read whole, also as the tooltip the
    pointer brings up; its menu's items are read out as the arrow keys reach them, and the
    row copied from it pastes as one line."""
    box = calc.control("公式", "text")
    click(box)
    xdotool("key", "ctrl+shift+Home", "BackSpace")
    expression = "+".join(str(n) for n in range(1, 41))
    type_keys(expression)
    xdotool("key", "Return")
    cell = calc.control(expression, "table cell")  # 110 characters in 310 pixels
    xdotool("mousemove", *centre(cell))
    # The tooltip is wrapped into lines; together they read as the whole expression.
    wait_for("the whole expression as a tooltip", lambda: pyatspi.findDescendant(
        calc.app, lambda n: n.getRoleName() == "tool tip"
        and n.name.replace("\n", "") == expression))

    xdotool("click", 3)
    for item in ("复制计算式", "复制结果", "复制整行"):
        since = events.mark()
        xdotool("key", "Down")
        events.wait(f"the menu item {item!r} to be read out",
                    lambda e: e[0] == "object:state-changed:focused" and e[3] == 1
                    and e[1] == item and e[2] == "menu item", since)
    xdotool("key", "Return")
    click(box)
    xdotool("key", "ctrl+shift+Home", "BackSpace", "ctrl+v")
    wait_for("the copied row in the formula box", lambda: text(box) == f"{expression} = 820")
    print(f"cut cell: read whole, tooltip shown, row copied as {text(box)[-12:]!r}")


def run(path):
    events = Events()
    calc = Calculator(path)
    try:
        print("the Tab key reaches every push button")
        check_tab_chain(calc, events)

        print("formula mode: each result is announced, a repeated one too")
        click(calc.control("公式", "text"))
        since = events.mark()
        type_keys("6*7")
        xdotool("key", "Return")
        expect_announced(calc, events, since, "42")
        since = events.mark()
        xdotool("key", "Return")
        expect_announced(calc, events, since, "42")

        print("the parenthesis question is read with its title, text and buttons")
        xdotool("key", "ctrl+a", "BackSpace")  # ctrl+a is refused: dismiss that box first
        check_message_box(calc, events, 0, "无效输入", ["确定"], "Return")
        xdotool("key", "ctrl+End", "BackSpace", "BackSpace", "BackSpace")
        since = events.mark()
        type_keys("2*(3")
        xdotool("key", "Return")
        check_message_box(calc, events, since, "输入是否结束？", ["是(Y)", "否(N)"], "Return")
        expect_announced(calc, events, since, "6")

        print("a failed calculation's message is read out")
        xdotool("key", "ctrl+End", *["BackSpace"] * 5)
        since = events.mark()
        type_keys("1+")
        xdotool("key", "Return")
        check_message_box(calc, events, since, "计算错误，可能存在无法计算字符", ["确定"],
                          "Return")

        print("a cut history cell is read whole and its row can be copied")
        check_cut_cell(calc, events)

        print("scientific mode: keypad results are announced")
        since = events.mark()
        click(calc.control("科学计算器(K)", "menu item"))
        wait_for("the formula box to hide",
                 lambda: (lambda n: n is None or not showing(n))(calc.find("公式", "text")))
        for key in ("1", "除", "4", "等于"):
            click(calc.control(key, "push button"))
        expect_announced(calc, events, since, "0.25")
        since = events.mark()
        for key in ("9", "平方"):
            click(calc.control(key, "push button"))
        expect_announced(calc, events, since, "81")
    finally:
        calc.close()
    print("accessibility: all steps passed")


if __name__ == "__main__":
    main(run)
