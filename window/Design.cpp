// SPDX-License-Identifier: MIT
// The window's stored design: the one place where its controls' places and captions live.
#include "Design.h"

#include <array>

namespace design {
namespace {

using enum Kind;
using enum Colours;

const WindowSettings window{u"计算器", 7980};

// Keys stand on a grid of columns at Left 120, 900, 1680 and rows at Top 240, 780, 1320,
// 1860; a key is 675 x 450 unless its row says otherwise.
constexpr int col1 = 120, col2 = 900, col3 = 1680;
constexpr int row1 = 240, row2 = 780, row3 = 1320, row4 = 1860;
constexpr int keyW = 675, keyH = 450;

constexpr Control Key(std::u16string_view array, int index, std::u16string_view group, int left,
                      int top, std::u16string_view caption, int width = keyW, int height = keyH) {
    return {array, index, PushButton, group, left, top, width, height, caption, System};
}

const auto controls = std::to_array<Control>({
    {u"GsEdit", -1, TextBox, u"", 240, 120, 7515, 1035, u"", System},
    {u"JsTable", -1, Grid, u"", 240, 4380, 7515, 2155, u"", System},
    {u"GroupBox7", -1, GroupBox, u"", 240, 1200, 7515, 675, u"", System},
    {u"GroupBox4", -1, GroupBox, u"", 5280, 1800, 2475, 2475, u"", System},
    {u"GroupBox3", -1, GroupBox, u"", 3600, 1800, 1695, 2475, u"", System},
    {u"GroupBox2", -1, GroupBox, u"", 240, 1800, 2475, 2475, u"", System},
    {u"GroupBox1", -1, GroupBox, u"", 2700, 1800, 915, 2475, u"", System},

    {u"CEBtn", -1, PushButton, u"GroupBox7", 120, 180, 915, 435, u"CE", RedCaption},
    {u"BackBtn", -1, PushButton, u"GroupBox7", 1260, 180, 915, 435, u"Back", RedCaption},
    {u"MSBtn", -1, PushButton, u"GroupBox7", 2580, 180, 675, 435, u"MS", System},
    {u"KxEdit", -1, FlatEdit, u"GroupBox7", 3540, 240, 3795, 315, u"", DisplayText},

    Key(u"PushButton1", 0, u"GroupBox1", col1, row1, u"MC"),
    Key(u"PushButton1", 1, u"GroupBox1", col1, row2, u"MR"),
    Key(u"PushButton1", 2, u"GroupBox1", col1, row3, u"M-"),
    Key(u"PushButton1", 3, u"GroupBox1", col1, row4, u"M+"),

    Key(u"PushButton2", 0, u"GroupBox2", col1, row1, u"n!"),
    Key(u"PushButton2", 1, u"GroupBox2", col1, row2, u"Ln"),
    Key(u"PushButton2", 2, u"GroupBox2", col1, row3, u"1/x"),
    Key(u"PushButton2", 3, u"GroupBox2", col1, row4, u"Lg"),
    Key(u"PushButton2", 4, u"GroupBox2", col2, row1, u"Sin"),
    Key(u"PushButton2", 5, u"GroupBox2", col2, row2, u"Cos"),
    Key(u"PushButton2", 6, u"GroupBox2", col2, row3, u"Tan"),
    Key(u"PushButton2", 7, u"GroupBox2", col2, row4, u"Cot"),
    Key(u"PushButton2", 8, u"GroupBox2", col3, row1, u"x^3"),
    Key(u"PushButton2", 9, u"GroupBox2", col3, row2, u"x^2"),
    Key(u"PushButton2", 10, u"GroupBox2", col3, row4, u"sqrt", keyW, 435),
    Key(u"PushButton2", 11, u"GroupBox2", col3, row3, u"x^y", keyW, 435),

    Key(u"PushButton3", 0, u"GroupBox3", col1, row1, u"("),
    Key(u"PushButton3", 1, u"GroupBox3", col1, row2, u"+"),
    Key(u"PushButton3", 2, u"GroupBox3", col1, row3, u"*"),
    Key(u"PushButton3", 3, u"GroupBox3", col1, row4, u"pi"),
    Key(u"PushButton3", 4, u"GroupBox3", col2, row1, u")"),
    Key(u"PushButton3", 5, u"GroupBox3", col2, row2, u"-"),
    Key(u"PushButton3", 6, u"GroupBox3", col2, row3, u"/"),
    Key(u"PushButton3", 7, u"GroupBox3", col2, row4, u"."),

    Key(u"PushButton4", 0, u"GroupBox4", col1, row1, u"7"),
    Key(u"PushButton4", 1, u"GroupBox4", col1, row2, u"4"),
    Key(u"PushButton4", 2, u"GroupBox4", col1, row3, u"1"),
    Key(u"PushButton4", 3, u"GroupBox4", col1, row4, u"0"),
    Key(u"PushButton4", 4, u"GroupBox4", col2, row1, u"8"),
    Key(u"PushButton4", 5, u"GroupBox4", col2, row2, u"5"),
    Key(u"PushButton4", 6, u"GroupBox4", col2, row3, u"2"),
    Key(u"PushButton4", 7, u"GroupBox4", col3, row1, u"9"),
    Key(u"PushButton4", 8, u"GroupBox4", col3, row2, u"6"),
    Key(u"PushButton4", 9, u"GroupBox4", col3, row3, u"3"),
    Key(u"PushButton4", 10, u"GroupBox4", col2, row4, u"=", 1455, keyH),
});

const auto menu = std::to_array<MenuItem>({
    {u"gs", u"公式计算器(&G)"},
    {u"kx", u"科学计算器(&K)"},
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

const auto accessibleNames = std::to_array<AccessibleName>({
    {u"GsEdit", u"公式"},
    {u"KxEdit", u"显示"},
    {u"JsTable", u"历史记录"},
    {u"GroupBox1", u"存储键"},
    {u"GroupBox2", u"函数键"},
    {u"GroupBox3", u"运算符键"},
    {u"GroupBox4", u"数字键"},
    {u"GroupBox7", u"显示栏"},
});

const auto historyColumns = std::to_array<Column>({
    {u"id", u"编号", 690, Align::Centre},
    {u"jss", u"计算式", 4665, Align::General},
    {u"jg", u"结果", 1755, Align::General},
});

} // namespace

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
std::span<const AccessibleName> AccessibleNames() {
    return accessibleNames;
}
std::span<const Column> HistoryColumns() {
    return historyColumns;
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
