// SPDX-License-Identifier: MIT
// The window's stored design: the one place where its controls' places, captions and
// bindings live. The checks at the end of the tables hold while the design compiles.
#include "Design.h"

#include "Keys.h"

#include <array>
#include <type_traits>

namespace design {
namespace {

using enum Colours;
using C = CalcControls;
using F = frmCalcSolver;
using modKeys::DigitKey, modKeys::FunctionKey, modKeys::MemoryKey, modKeys::OperatorKey;

// Keys stand on a grid of columns at Left 120, 900, 1680 and rows at Top 240, 780, 1320,
// 1860; a key is 675 x 450 unless its row says otherwise.
constexpr int col1 = 120, col2 = 900, col3 = 1680;
constexpr int row1 = 240, row2 = 780, row3 = 1320, row4 = 1860;
constexpr int keyW = 675, keyH = 450;

// Instantiated once per control array, this serves as ArrayButtonBinding::Elements. Each
// instantiation is a distinct function, so comparing these pointers tells arrays apart
// (ArraysAreWhole). The member must convert to a span of host::Button.
template <auto array> constexpr std::span<host::Button> Elements(CalcControls& controls) {
    return controls.*array;
}

// A control array: push buttons in one group box that share a design name and a handler;
// `Id` names its keys (Keys.h).
template <class Id> struct KeyArray {
    // The design name shared by every element, and the name tab stops and RowOf use.
    std::u16string_view Name;
    // Must name a group-box row placed before the keys; ContainersComeFirst rejects anything else.
    std::u16string_view Group;
    ArrayButtonBinding Binding;
};

constexpr KeyArray<MemoryKey> memoryKeys{
    u"PushButton1", u"GroupBox1", {Elements<&C::PushButton1>, &F::PushButton1_Click}};
constexpr KeyArray<FunctionKey> functionKeys{
    u"PushButton2", u"GroupBox2", {Elements<&C::PushButton2>, &F::PushButton2_Click}};
constexpr KeyArray<OperatorKey> operatorKeys{
    u"PushButton3", u"GroupBox3", {Elements<&C::PushButton3>, &F::PushButton3_Click}};
constexpr KeyArray<DigitKey> digitKeys{
    u"PushButton4", u"GroupBox4", {Elements<&C::PushButton4>, &F::PushButton4_Click}};

// The key's caption and spoken name are its own (Keys.h); a key of another array does not
// compile here.
template <class Id>
constexpr Control Key(const KeyArray<Id>& keys, std::type_identity_t<Id> key, int left, int top,
                      int width = keyW, int height = keyH) {
    // Index is the enumerator's value, so the enum's order decides element indices. ArraysAreWhole
    // demands each index from 0 to the array's size minus one exactly once. std::type_identity_t
    // keeps `key` out of deduction, so Id comes from `keys` alone.
    return {.Name = keys.Name,
            .Index = static_cast<int>(key),
            .Container = keys.Group,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = modKeys::Of(key).Caption,
            .Colour = System,
            .AccessibleName = modKeys::Of(key).Spoken,
            .Bind = keys.Binding};
}

// Row order is creation order: the group boxes stand before every control inside them. The Equals
// key's width of 1455 is col3 − col2 + keyW (1680 − 900 + 675), so it spans two columns. Power and
// Sqrt are 435 high instead of keyH.
constexpr auto controls = std::to_array<Control>({
    {u"GsEdit", -1, u"", 240, 120, 7515, 1035, u"", System, u"公式",
     TextBoxBinding{&C::GsEdit, &F::GsEdit_Change, &F::GsEdit_KeyDown, &F::GsEdit_KeyPress,
                    &F::IsFormulaCharacter}},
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

    Key(memoryKeys, MemoryKey::MC, col1, row1),
    Key(memoryKeys, MemoryKey::MR, col1, row2),
    Key(memoryKeys, MemoryKey::MMinus, col1, row3),
    Key(memoryKeys, MemoryKey::MPlus, col1, row4),

    Key(functionKeys, FunctionKey::Factorial, col1, row1),
    Key(functionKeys, FunctionKey::Ln, col1, row2),
    Key(functionKeys, FunctionKey::Reciprocal, col1, row3),
    Key(functionKeys, FunctionKey::Lg, col1, row4),
    Key(functionKeys, FunctionKey::Sin, col2, row1),
    Key(functionKeys, FunctionKey::Cos, col2, row2),
    Key(functionKeys, FunctionKey::Tan, col2, row3),
    Key(functionKeys, FunctionKey::Cot, col2, row4),
    Key(functionKeys, FunctionKey::Cube, col3, row1),
    Key(functionKeys, FunctionKey::Square, col3, row2),
    Key(functionKeys, FunctionKey::Sqrt, col3, row4, keyW, 435),
    Key(functionKeys, FunctionKey::Power, col3, row3, keyW, 435),

    Key(operatorKeys, OperatorKey::Open, col1, row1),
    Key(operatorKeys, OperatorKey::Plus, col1, row2),
    Key(operatorKeys, OperatorKey::Times, col1, row3),
    Key(operatorKeys, OperatorKey::Pi, col1, row4),
    Key(operatorKeys, OperatorKey::Close, col2, row1),
    Key(operatorKeys, OperatorKey::Minus, col2, row2),
    Key(operatorKeys, OperatorKey::Divide, col2, row3),
    Key(operatorKeys, OperatorKey::Point, col2, row4),

    Key(digitKeys, DigitKey::Seven, col1, row1),
    Key(digitKeys, DigitKey::Four, col1, row2),
    Key(digitKeys, DigitKey::One, col1, row3),
    Key(digitKeys, DigitKey::Zero, col1, row4),
    Key(digitKeys, DigitKey::Eight, col2, row1),
    Key(digitKeys, DigitKey::Five, col2, row2),
    Key(digitKeys, DigitKey::Two, col2, row3),
    Key(digitKeys, DigitKey::Nine, col3, row1),
    Key(digitKeys, DigitKey::Six, col3, row2),
    Key(digitKeys, DigitKey::Three, col3, row3),
    Key(digitKeys, DigitKey::Equals, col2, row4, 1455, keyH),
});

// HandlersAreSet requires every item here to carry a Click handler.
constexpr auto menu = std::to_array<MenuItem>({
    {u"gs", u"公式计算器(&G)", &F::gs_Click},
    {u"kx", u"科学计算器(&K)", &F::kx_Click},
});

// Every element of a control array from the first up to `last`.
template <class Id> constexpr void ListKeys(auto&& add, const KeyArray<Id>& keys, Id last) {
    // `last` is included, so this hands over its value plus one stops, from index 0.
    for (int i = 0; i <= static_cast<int>(last); ++i)
        add(TabStop{keys.Name, i});
}

// Hands each tab stop in order to `add`: once to count them, once to store them.
constexpr void ListTabOrder(auto&& add) {
    for (auto group : {u"GroupBox1", u"GroupBox2", u"GroupBox3", u"GroupBox4"})
        add(TabStop{group, -1});
    ListKeys(add, memoryKeys, MemoryKey::MPlus);
    // Stops at Square because Power and Sqrt come near the end of the order. TabStopsAreControls
    // rejects a repeated stop, so this builds only while both lie beyond Square in FunctionKey.
    ListKeys(add, functionKeys, FunctionKey::Square);
    ListKeys(add, operatorKeys, OperatorKey::Point);
    ListKeys(add, digitKeys, DigitKey::Equals);
    for (TabStop stop : {TabStop{u"GroupBox7", -1},
                         {u"MSBtn", -1},
                         {u"CEBtn", -1},
                         {u"BackBtn", -1},
                         {u"KxEdit", -1},
                         {u"JsTable", -1},
                         {functionKeys.Name, static_cast<int>(FunctionKey::Power)},
                         {functionKeys.Name, static_cast<int>(FunctionKey::Sqrt)},
                         {u"GsEdit", -1}})
        add(stop);
}

// Two passes over ListTabOrder: the first counts in a constant expression so the array's size is
// known, the second fills it. Adding a stop there needs no size written anywhere else.
constexpr auto tabOrder = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        ListTabOrder([&n](TabStop) { ++n; });
        return n;
    }();
    std::array<TabStop, count> order{};
    std::size_t n = 0;
    ListTabOrder([&](TabStop stop) { order[n++] = stop; });
    return order;
}();

constexpr auto historyColumns = std::to_array<Column>({
    {HistoryColumn::Number, u"id", u"编号", 690, Align::Centre},
    {HistoryColumn::Expression, u"jss", u"计算式", 4665, Align::General},
    {HistoryColumn::Result, u"jg", u"结果", 1755, Align::General},
});

// ---- the names above as rows, and the checks ------------------------------------------

// The row of the control a name refers to; controls.size() when the design has none.
constexpr std::size_t RowOf(std::u16string_view name, int index) {
    // Linear search for the first row matching both name and index; a name the design lacks yields
    // controls.size().
    std::size_t i = 0;
    while (i < controls.size() && (controls[i].Name != name || controls[i].Index != index))
        ++i;
    return i;
}

// The designed Top of a control outside the control arrays.
constexpr int TopOf(std::u16string_view name) {
    // For a name with no row, RowOf gives controls.size(), and reading past the array stops
    // constant evaluation, so a misspelt name fails the build.
    return controls[RowOf(name, -1)].Top;
}

// FormulaMode reads its tops from the control rows, so the mode layout and the design cannot drift
// apart; ScientificMode's tops are given here as numbers.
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

// RowOf returns the first match, so a later row repeating an earlier name and index resolves to
// the earlier row and differs from i.
constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (RowOf(controls[i].Name, controls[i].Index) != i) return false;
    return true;
}
static_assert(NamesAreUnique(), "two controls share a name and index");

// A container name the design lacks resolves to controls.size(), which ContainersComeFirst
// rejects.
constexpr auto containerRows = [] {
    std::array<int, controls.size()> rows{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        rows[i] = controls[i].Container.empty() ? -1 : int(RowOf(controls[i].Container, -1));
    return rows;
}();

constexpr bool ContainersComeFirst() {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int in = containerRows[i];
        // Rejects a container that comes after the control, the control itself, and an unresolved
        // name (controls.size()).
        if (in >= int(i)) return false;
        // Only group boxes may hold other controls.
        if (in >= 0 && !std::holds_alternative<GroupBoxBinding>(controls[std::size_t(in)].Bind))
            return false;
    }
    return true;
}
static_assert(ContainersComeFirst(), "a control stands in the client area or a group box "
                                     "that comes before it");

constexpr bool TabStopsAreControls() {
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        // controls.size() means the stop names no row.
        if (RowOf(tabOrder[i].Name, tabOrder[i].Index) == controls.size()) return false;
        // Quadratic duplicate test; the list is small and this runs only while compiling.
        for (std::size_t j = 0; j < i; ++j)
            if (tabOrder[j].Name == tabOrder[i].Name && tabOrder[j].Index == tabOrder[i].Index)
                return false;
    }
    return true;
}
static_assert(TabStopsAreControls(), "each tab stop names a control of the design, once");

// The rows of tabOrder come first, then every unlisted row in design order. The checks above make
// the stops unique existing rows, so n never passes controls.size() and the result holds each row
// once.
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
    // Default-constructed only to read each array's size through Elements, so CalcControls must be
    // constructible in a constant expression.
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
            // Rows of the same array share the same Elements function.
            if (!same || same->Elements != element->Elements) continue;
            ++rows;
            if (&other != &control && other.Index == control.Index) return false;
        }
        // With every index in range and none repeated, equal counts mean each element has exactly
        // one row.
        if (rows != size) return false;
    }
    return true;
}
static_assert(ArraysAreWhole(), "a control array and its rows disagree");

constexpr bool ColumnsInOrder() {
    for (std::size_t i = 0; i < historyColumns.size(); ++i)
        if (static_cast<std::size_t>(historyColumns[i].Which) != i) return false;
    // Also requires Result to be the last column, so no enumerator lacks a column.
    return static_cast<std::size_t>(HistoryColumn::Result) + 1 == historyColumns.size();
}
static_assert(ColumnsInOrder(), "the history columns follow HistoryColumn");

// Each overload is true when every handler of that binding kind is non-null. A group box reports
// no events, so it always passes.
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

// std::visit picks the Set overload for whichever binding kind the row holds.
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

} // namespace

// These accessors return views of constexpr tables with static storage, so the spans stay valid
// for the program's lifetime.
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

// Indexing by the enumerator's value is right because ColumnsInOrder ties each column's position
// to its Which.
QString ColumnKey(HistoryColumn column) {
    return Text(historyColumns[static_cast<std::size_t>(column)].Key);
}
std::span<const int> ContainerRows() {
    return containerRows;
}
std::span<const std::size_t> TabRows() {
    return tabRows;
}

// char16_t and QChar are both 16-bit UTF-16 units. QString copies the units, and the view's size
// is passed, so no terminator is needed.
QString Text(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// Index −1 gives the bare name; index 0 still gets a suffix, for example "PushButton1_0".
QString ObjectName(std::u16string_view name, int index) {
    return index < 0 ? Text(name) : Text(name) + u'_' + QString::number(index);
}

QString ObjectName(const Control& control) {
    return ObjectName(control.Name, control.Index);
}

} // namespace design
