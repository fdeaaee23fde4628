// SPDX-License-Identifier: MIT
// The window's stored design: the one place where its controls' places, captions and
// bindings live. The checks at the end of the tables hold while the design compiles.
#include "Design.h"

#include <array>

namespace design {
namespace {

using enum Colours;
using C = CalcControls;
using F = frmCalcSolver;

// Keys stand on a grid of columns at Left 120, 900, 1680 and rows at Top 240, 780, 1320,
// 1860; a key is 675 x 450 unless its row says otherwise.
constexpr int col1 = 120, col2 = 900, col3 = 1680;
constexpr int row1 = 240, row2 = 780, row3 = 1320, row4 = 1860;
constexpr int keyW = 675, keyH = 450;

template <auto array> constexpr std::span<host::Button> Elements(CalcControls& controls) {
    return controls.*array;
}

// A control array: push buttons in one group box that share a design name and a handler.
struct KeyArray {
    std::u16string_view Name;
    std::u16string_view Group;
    ArrayButtonBinding Binding;
};

constexpr KeyArray memoryKeys{
    u"PushButton1", u"GroupBox1", {Elements<&C::PushButton1>, &F::PushButton1_Click}};
constexpr KeyArray functionKeys{
    u"PushButton2", u"GroupBox2", {Elements<&C::PushButton2>, &F::PushButton2_Click}};
constexpr KeyArray operatorKeys{
    u"PushButton3", u"GroupBox3", {Elements<&C::PushButton3>, &F::PushButton3_Click}};
constexpr KeyArray digitKeys{
    u"PushButton4", u"GroupBox4", {Elements<&C::PushButton4>, &F::PushButton4_Click}};

// `spoken` is the key's accessible name where a screen reader would spell the caption out
// letter by letter; empty for the digits, whose captions read well.
constexpr Control Key(const KeyArray& keys, int index, int left, int top,
                      std::u16string_view caption, std::u16string_view spoken, int width = keyW,
                      int height = keyH) {
    return {.Name = keys.Name,
            .Index = index,
            .Container = keys.Group,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = caption,
            .Colour = System,
            .AccessibleName = spoken,
            .Bind = keys.Binding};
}

constexpr auto controls = std::to_array<Control>({
    {u"GsEdit", -1, u"", 240, 120, 7515, 1035, u"", System, u"公式",
     TextBoxBinding{&C::GsEdit, &F::GsEdit_Change, &F::GsEdit_KeyDown, &F::GsEdit_KeyPress,
                    &F::GsEdit_Accepts}},
    {u"JsTable", -1, u"", 240, 4380, 7515, 2155, u"", System, u"历史记录",
     GridBinding{&C::JsTable, &F::JsTable_DblClick, &F::JsTable_ContextMenu}},
    {u"GroupBox7", -1, u"", 240, 1200, 7515, 675, u"", System, u"显示栏",
     GroupBoxBinding{&C::GroupBox7}},
    {u"GroupBox4", -1, u"", 5280, 1800, 2475, 2475, u"", System, u"数字键",
     GroupBoxBinding{&C::GroupBox4}},
    {u"GroupBox3", -1, u"", 3600, 1800, 1695, 2475, u"", System, u"运算符键",
     GroupBoxBinding{&C::GroupBox3}},
    {u"GroupBox2", -1, u"", 240, 1800, 2475, 2475, u"", System, u"函数键",
     GroupBoxBinding{&C::GroupBox2}},
    {u"GroupBox1", -1, u"", 2700, 1800, 915, 2475, u"", System, u"存储键",
     GroupBoxBinding{&C::GroupBox1}},

    {u"CEBtn", -1, u"GroupBox7", 120, 180, 915, 435, u"CE", RedCaption, u"清除",
     ButtonBinding{&C::CEBtn, &F::CEBtn_Click}},
    {u"BackBtn", -1, u"GroupBox7", 1260, 180, 915, 435, u"Back", RedCaption, u"退格",
     ButtonBinding{&C::BackBtn, &F::BackBtn_Click}},
    {u"MSBtn", -1, u"GroupBox7", 2580, 180, 675, 435, u"MS", System, u"存储",
     ButtonBinding{&C::MSBtn, &F::MSBtn_Click}},
    {u"KxEdit", -1, u"GroupBox7", 3540, 240, 3795, 315, u"", DisplayText, u"显示",
     FlatEditBinding{&C::KxEdit, &F::KxEdit_GotFocus, &F::KxEdit_KeyPress, &F::KxEdit_KeyUp,
                     &F::KxEdit_ContextMenu}},

    Key(memoryKeys, 0, col1, row1, u"MC", u"清除存储"),
    Key(memoryKeys, 1, col1, row2, u"MR", u"读取存储"),
    Key(memoryKeys, 2, col1, row3, u"M-", u"存储减"),
    Key(memoryKeys, 3, col1, row4, u"M+", u"存储加"),

    Key(functionKeys, 0, col1, row1, u"n!", u"阶乘"),
    Key(functionKeys, 1, col1, row2, u"Ln", u"自然对数"),
    Key(functionKeys, 2, col1, row3, u"1/x", u"倒数"),
    Key(functionKeys, 3, col1, row4, u"Lg", u"常用对数"),
    Key(functionKeys, 4, col2, row1, u"Sin", u"正弦"),
    Key(functionKeys, 5, col2, row2, u"Cos", u"余弦"),
    Key(functionKeys, 6, col2, row3, u"Tan", u"正切"),
    Key(functionKeys, 7, col2, row4, u"Cot", u"余切"),
    Key(functionKeys, 8, col3, row1, u"x^3", u"立方"),
    Key(functionKeys, 9, col3, row2, u"x^2", u"平方"),
    Key(functionKeys, 10, col3, row4, u"sqrt", u"平方根", keyW, 435),
    Key(functionKeys, 11, col3, row3, u"x^y", u"乘方", keyW, 435),

    Key(operatorKeys, 0, col1, row1, u"(", u"左括号"),
    Key(operatorKeys, 1, col1, row2, u"+", u"加"),
    Key(operatorKeys, 2, col1, row3, u"*", u"乘"),
    Key(operatorKeys, 3, col1, row4, u"pi", u"圆周率"),
    Key(operatorKeys, 4, col2, row1, u")", u"右括号"),
    Key(operatorKeys, 5, col2, row2, u"-", u"减"),
    Key(operatorKeys, 6, col2, row3, u"/", u"除"),
    Key(operatorKeys, 7, col2, row4, u".", u"小数点"),

    Key(digitKeys, 0, col1, row1, u"7", u""),
    Key(digitKeys, 1, col1, row2, u"4", u""),
    Key(digitKeys, 2, col1, row3, u"1", u""),
    Key(digitKeys, 3, col1, row4, u"0", u""),
    Key(digitKeys, 4, col2, row1, u"8", u""),
    Key(digitKeys, 5, col2, row2, u"5", u""),
    Key(digitKeys, 6, col2, row3, u"2", u""),
    Key(digitKeys, 7, col3, row1, u"9", u""),
    Key(digitKeys, 8, col3, row2, u"6", u""),
    Key(digitKeys, 9, col3, row3, u"3", u""),
    Key(digitKeys, 10, col2, row4, u"=", u"等于", 1455, keyH),
});

constexpr auto menu = std::to_array<MenuItem>({
    {u"gs", u"公式计算器(&G)", &F::gs_Click},
    {u"kx", u"科学计算器(&K)", &F::kx_Click},
});

constexpr auto MakeTabOrder() {
    std::array<TabStop, 4 + 4 + 10 + 8 + 11 + 9> order{};
    std::size_t n = 0;
    for (auto group : {u"GroupBox1", u"GroupBox2", u"GroupBox3", u"GroupBox4"})
        order[n++] = {group, -1};
    for (int i = 0; i <= 3; ++i)
        order[n++] = {u"PushButton1", i};
    for (int i = 0; i <= 9; ++i)
        order[n++] = {u"PushButton2", i};
    for (int i = 0; i <= 7; ++i)
        order[n++] = {u"PushButton3", i};
    for (int i = 0; i <= 10; ++i)
        order[n++] = {u"PushButton4", i};
    for (TabStop stop : {TabStop{u"GroupBox7", -1},
                         {u"MSBtn", -1},
                         {u"CEBtn", -1},
                         {u"BackBtn", -1},
                         {u"KxEdit", -1},
                         {u"JsTable", -1},
                         {u"PushButton2", 11},
                         {u"PushButton2", 10},
                         {u"GsEdit", -1}})
        order[n++] = stop;
    return order;
}
constexpr auto tabOrder = MakeTabOrder();

const auto historyColumns = std::to_array<Column>({
    {u"id", u"编号", 690, Align::Centre},
    {u"jss", u"计算式", 4665, Align::General},
    {u"jg", u"结果", 1755, Align::General},
});

// ---- the names above as rows, and the checks ------------------------------------------

// The row of the control a name refers to; controls.size() when the design has none.
constexpr std::size_t RowOf(std::u16string_view name, int index) {
    std::size_t i = 0;
    while (i < controls.size() && (controls[i].Name != name || controls[i].Index != index))
        ++i;
    return i;
}

// The designed Top of a control outside the control arrays.
constexpr int TopOf(std::u16string_view name) {
    return controls[RowOf(name, -1)].Top;
}

constexpr WindowSettings window{
    .Caption = u"计算器",
    .ClientWidth = 7980,
    .FormulaMode = {.OuterHeight = 7440,
                    .DisplayTop = TopOf(u"GroupBox7"),
                    .KeypadTop = TopOf(u"GroupBox1"),
                    .HistoryTop = TopOf(u"JsTable")},
    .ScientificMode = {.OuterHeight = 4075, .DisplayTop = 100, .KeypadTop = 680, .HistoryTop = -1},
};

// One KeypadTop moves all four key groups.
static_assert(TopOf(u"GroupBox2") == window.FormulaMode.KeypadTop &&
                  TopOf(u"GroupBox3") == window.FormulaMode.KeypadTop &&
                  TopOf(u"GroupBox4") == window.FormulaMode.KeypadTop,
              "the key groups stand in one row");

constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (RowOf(controls[i].Name, controls[i].Index) != i) return false;
    return true;
}
static_assert(NamesAreUnique(), "two controls share a name and index");

constexpr auto containerRows = [] {
    std::array<int, controls.size()> rows{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        rows[i] = controls[i].Container.empty() ? -1 : int(RowOf(controls[i].Container, -1));
    return rows;
}();

constexpr bool ContainersComeFirst() {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int in = containerRows[i];
        if (in >= int(i)) return false;
        if (in >= 0 && !std::holds_alternative<GroupBoxBinding>(controls[std::size_t(in)].Bind))
            return false;
    }
    return true;
}
static_assert(ContainersComeFirst(), "a control stands in the client area or a group box "
                                     "that comes before it");

constexpr bool TabStopsAreControls() {
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        if (RowOf(tabOrder[i].Name, tabOrder[i].Index) == controls.size()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (tabOrder[j].Name == tabOrder[i].Name && tabOrder[j].Index == tabOrder[i].Index)
                return false;
    }
    return true;
}
static_assert(TabStopsAreControls(), "each tab stop names a control of the design, once");

constexpr auto tabRows = [] {
    std::array<std::size_t, controls.size()> rows{};
    std::array<bool, controls.size()> listed{};
    std::size_t n = 0;
    for (const TabStop& stop : tabOrder) {
        rows[n] = RowOf(stop.Name, stop.Index);
        listed[rows[n++]] = true;
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (!listed[i]) rows[n++] = i;
    return rows;
}();

// Each element of a control array has its row, and only the elements have an index.
constexpr bool ArraysAreWhole() {
    CalcControls sizes{};
    for (const Control& control : controls) {
        const auto* element = std::get_if<ArrayButtonBinding>(&control.Bind);
        if (!element) {
            if (control.Index != -1) return false;
            continue;
        }
        const std::size_t size = element->Elements(sizes).size();
        if (control.Index < 0 || std::size_t(control.Index) >= size) return false;
        std::size_t rows = 0;
        for (const Control& other : controls) {
            const auto* same = std::get_if<ArrayButtonBinding>(&other.Bind);
            if (!same || same->Elements != element->Elements) continue;
            ++rows;
            if (&other != &control && other.Index == control.Index) return false;
        }
        if (rows != size) return false;
    }
    return true;
}
static_assert(ArraysAreWhole(), "a control array and its rows disagree");

constexpr bool Set(const TextBoxBinding& b) {
    return b.Change && b.KeyDown && b.KeyPress && b.MenuAccepts;
}
constexpr bool Set(const FlatEditBinding& b) {
    return b.GotFocus && b.KeyPress && b.KeyUp && b.ContextMenu;
}
constexpr bool Set(const ButtonBinding& b) {
    return b.Click;
}
constexpr bool Set(const ArrayButtonBinding& b) {
    return b.Click;
}
constexpr bool Set(const GroupBoxBinding&) {
    return true;
}
constexpr bool Set(const GridBinding& b) {
    return b.DblClick && b.ContextMenu;
}

constexpr bool HandlersAreSet() {
    for (const Control& control : controls)
        if (!std::visit([](const auto& binding) { return Set(binding); }, control.Bind))
            return false;
    for (const MenuItem& item : menu)
        if (!item.Click) return false;
    return true;
}
// GCC's null-pointer sanitizer makes a test of a handler against null non-constant; the plain
// build checks it.
#ifndef CALCSOLVER_SANITIZE
static_assert(HandlersAreSet(), "an event without its handler");
#endif

Kind KindOf(const TextBoxBinding&) {
    return Kind::TextBox;
}
Kind KindOf(const FlatEditBinding&) {
    return Kind::FlatEdit;
}
Kind KindOf(const ButtonBinding&) {
    return Kind::PushButton;
}
Kind KindOf(const ArrayButtonBinding&) {
    return Kind::PushButton;
}
Kind KindOf(const GroupBoxBinding&) {
    return Kind::GroupBox;
}
Kind KindOf(const GridBinding&) {
    return Kind::Grid;
}

} // namespace

Kind Control::ControlKind() const {
    return std::visit([](const auto& binding) { return KindOf(binding); }, Bind);
}

const WindowSettings& Window() {
    return window;
}
std::span<const Control> Controls() {
    return controls;
}
std::span<const MenuItem> Menu() {
    return menu;
}
std::span<const TabStop> TabOrder() {
    return tabOrder;
}
std::span<const Column> HistoryColumns() {
    return historyColumns;
}
std::span<const int> ContainerRows() {
    return containerRows;
}
std::span<const std::size_t> TabRows() {
    return tabRows;
}

QString Text(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

QString ObjectName(std::u16string_view name, int index) {
    return index < 0 ? Text(name) : Text(name) + u'_' + QString::number(index);
}

QString ObjectName(const Control& control) {
    return ObjectName(control.Name, control.Index);
}

} // namespace design
