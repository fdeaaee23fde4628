// SPDX-License-Identifier: MIT
// The stored design of the window as data: every control with its container, place, size,
// caption, colours and binding, the window's own settings with both modes' layouts, the
// menu, the tab order and the history grid's columns. Positions and sizes are in twips.
// Builds nothing itself: the window is built from it in one pass (BuildWindow.cpp).
#pragma once

#include "frmCalcSolver.h"

#include <QString>
#include <span>
#include <string_view>
#include <variant>

namespace design {

using Colours = host::Colours;

// The window's handlers, by what their event passes.
using Handler = void (frmCalcSolver::*)();
using IndexHandler = void (frmCalcSolver::*)(std::int16_t index);
using KeyHandler = void (frmCalcSolver::*)(std::int16_t& keyCode, std::int16_t shift);
using CharHandler = void (frmCalcSolver::*)(std::int16_t& charCode);
using MenuHandler = host::MenuItems (frmCalcSolver::*)();
using RowMenuHandler = host::MenuItems (frmCalcSolver::*)(int row);
using CharFilter = bool (*)(std::int16_t charCode);

// A binding names the wrapper in CalcControls that a row fills (null when no code names the
// control) and the handler of every event the control reports.
struct TextBoxBinding {
    host::TextBox CalcControls::*Control;
    Handler Change;
    KeyHandler KeyDown;
    CharHandler KeyPress;
    CharFilter MenuAccepts; // the characters whose keys the box's own menu may list
};
struct FlatEditBinding {
    host::FlatEdit CalcControls::*Control;
    Handler GotFocus;
    CharHandler KeyPress;
    KeyHandler KeyUp;
    MenuHandler ContextMenu;
};
struct ButtonBinding {
    host::Button CalcControls::*Control;
    Handler Click;
};
// An element of a control array: the row's Index picks the element, and the click handler
// that the elements share receives it.
struct ArrayButtonBinding {
    std::span<host::Button> (*Elements)(CalcControls&);
    IndexHandler Click;
};
struct GroupBoxBinding {
    host::GroupBox CalcControls::*Control;
};
struct GridBinding {
    host::Grid CalcControls::*Control;
    Handler DblClick;
    RowMenuHandler ContextMenu;
};
using Binding = std::variant<TextBoxBinding, FlatEditBinding, ButtonBinding, ArrayButtonBinding,
                             GroupBoxBinding, GridBinding>;

struct Control {
    std::u16string_view Name;      // design name; the elements of a control array share it
    int Index;                     // element index, or -1 outside a control array
    std::u16string_view Container; // empty: the window's client area
    int Left, Top, Width, Height;
    std::u16string_view Caption;
    Colours Colour;
    std::u16string_view AccessibleName; // empty: a screen reader reads the caption
    Binding Bind;                       // also says the control's kind
};

// Where a mode puts what moves, and the window's outer height (frame, caption and menu bar
// included). Left positions never change.
struct ModeLayout {
    int OuterHeight;
    int DisplayTop; // GroupBox7, the display row
    int KeypadTop;  // GroupBox1 to GroupBox4
    int HistoryTop; // JsTable; -1 where the mode hides it and leaves it where it is
};

struct WindowSettings {
    std::u16string_view Caption;
    int ClientWidth;
    ModeLayout FormulaMode; // the tops the controls have in the design
    ModeLayout ScientificMode;
};

struct MenuItem {
    std::u16string_view Name;
    std::u16string_view Caption; // "&" marks the access key
    Handler Click;
};

struct TabStop {
    std::u16string_view Name;
    int Index;
};

enum class Align { Centre, General }; // general: text to the left, numbers to the right

// The history grid's columns, in their order.
enum class HistoryColumn { Number, Expression, Result };

struct Column {
    HistoryColumn Which;
    std::u16string_view Key; // what the grid finds the column by: "id", "jss", "jg"
    std::u16string_view Header;
    int Width;
    Align CellAlign;
};

const WindowSettings& Window();
std::span<const Control> Controls(); // in the order of creation, containers first
std::span<const MenuItem> Menu();
std::span<const TabStop> TabOrder(); // group boxes included, though they take no focus
std::span<const Column> HistoryColumns();
QString ColumnKey(HistoryColumn column);

// The names above as rows of Controls(), resolved while the design compiles.
std::span<const int> ContainerRows();   // by row; -1: the window's client area
std::span<const std::size_t> TabRows(); // TabOrder(), then any control it leaves out

// "GsEdit", or "PushButton2_10" for an element of a control array.
QString ObjectName(std::u16string_view name, int index);
QString ObjectName(const Control& control);

QString Text(std::u16string_view text);

} // namespace design
