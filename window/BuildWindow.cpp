// SPDX-License-Identifier: MIT
// Builds the window from its stored design in one pass and runs the load step. Each row of
// the design says which wrapper it fills and which handlers its events call; nothing is
// found by name. Places nothing by hand: every position, size and caption is the design's.
#include "frmCalcSolver.h"

#include "Design.h"
#include "HostBuild.h"

#include <functional>
#include <variant>
#include <vector>

namespace {

host::Look LookOf(const design::Control& c) {
    return {.Name = design::ObjectName(c),
            .Left = c.Left,
            .Top = c.Top,
            .Width = c.Width,
            .Height = c.Height,
            .Caption = design::Text(c.Caption),
            .Colour = c.Colour,
            .AccessibleName = design::Text(c.AccessibleName)};
}

// Makes each row's control inside the control made for its container, fills the row's
// wrapper in CalcControls and connects the row's handlers.
class Builder {
public:
    explicit Builder(frmCalcSolver& window) : w(window) {}

    void Build() {
        const auto rows = design::Controls();
        const auto containers = design::ContainerRows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const int in = containers[row];
            const host::AnyControl container = in < 0 ? w.ClientArea() : made[std::size_t(in)];
            const host::Look look = LookOf(rows[row]);
            const int index = rows[row].Index;
            made.push_back(std::visit(
                [&](const auto& binding) { return Make(binding, container, look, index); },
                rows[row].Bind));
        }
        std::vector<host::AnyControl> order;
        for (std::size_t row : design::TabRows())
            order.push_back(made[row]);
        host::SetTabOrder(order);
    }

private:
    host::AnyControl Make(const design::TextBoxBinding& b, host::AnyControl container,
                          const host::Look& look, int) {
        host::TextBox box = host::NewTextBox(container, look);
        box.OnChange(std::bind_front(b.Change, &w));
        box.OnKeys(std::bind_front(b.KeyDown, &w), std::bind_front(b.KeyPress, &w));
        box.OnMenuShortcuts(b.MenuAccepts);
        return Fill(b.Control, box);
    }

    host::AnyControl Make(const design::FlatEditBinding& b, host::AnyControl container,
                          const host::Look& look, int) {
        host::FlatEdit edit = host::NewFlatEdit(container, look);
        edit.OnEvents(std::bind_front(b.GotFocus, &w), std::bind_front(b.KeyPress, &w),
                      std::bind_front(b.KeyUp, &w));
        edit.OnContextMenu(std::bind_front(b.ContextMenu, &w));
        return Fill(b.Control, edit);
    }

    host::AnyControl Make(const design::ButtonBinding& b, host::AnyControl container,
                          const host::Look& look, int) {
        host::Button button = host::NewButton(container, look);
        button.OnClick(std::bind_front(b.Click, &w));
        return Fill(b.Control, button);
    }

    host::AnyControl Make(const design::ArrayButtonBinding& b, host::AnyControl container,
                          const host::Look& look, int index) {
        host::Button button = host::NewButton(container, look);
        button.OnClick(std::bind_front(b.Click, &w, std::int16_t(index)));
        b.Elements(w.Controls)[std::size_t(index)] = button;
        return host::Any(button);
    }

    host::AnyControl Make(const design::GroupBoxBinding& b, host::AnyControl container,
                          const host::Look& look, int) {
        return Fill(b.Control, host::NewGroupBox(container, look));
    }

    host::AnyControl Make(const design::GridBinding& b, host::AnyControl container,
                          const host::Look& look, int) {
        return Fill(b.Control, host::NewGrid(container, look, std::bind_front(b.DblClick, &w),
                                             std::bind_front(b.ContextMenu, &w)));
    }

    template <class Wrapper>
    host::AnyControl Fill(Wrapper CalcControls::*member, const Wrapper& wrapper) {
        if (member) w.Controls.*member = wrapper;
        return host::Any(wrapper);
    }

    frmCalcSolver& w;
    std::vector<host::AnyControl> made; // by row of the design
};

} // namespace

frmCalcSolver::frmCalcSolver()
    : host::MainWindow(QStringLiteral("frmCalcSolver"), design::Text(design::Window().Caption),
                       design::Window().ClientWidth) {
    for (const auto& item : design::Menu())
        AddMenuItem(design::Text(item.Name), design::Text(item.Caption),
                    std::bind_front(item.Click, this));
    Builder(*this).Build();
    LoadWindow();
    CentreOnScreen();
}

// The formula box's document may announce changes while it is torn down.
frmCalcSolver::~frmCalcSolver() {
    Controls.GsEdit.StopNotifications();
}
