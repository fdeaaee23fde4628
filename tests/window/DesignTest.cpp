// SPDX-License-Identifier: MIT
// The built window against its stored design: every control's kind, container, place,
// caption and colours, the names a screen reader uses, the menu, the tab order and fonts.
#include "Design.h"
#include "UiTest.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <variant>

namespace {

using Design = UiTest;

// Looks the control up by object name among all of the window's descendants, not only its direct
// children; it gives nullptr when no widget has that name, so callers assert on the result before
// they use it.
QWidget* Control(frmCalcSolver& w, const QString& name) {
    return w.findChild<QWidget*>(name);
}

// Merges the call operators of several lambdas into one visitor, so a single std::visit can treat
// array-button rows apart while a generic lambda takes every other binding.
template <class... F> struct Overloaded : F... { using F::operator()...; };

// The widget class each kind of row makes.
const QMetaObject& Made(const design::TextBoxBinding&) {
    // A text-box row must make a multi-line plain text edit, while a flat-edit row makes the
    // single-line QLineEdit below.
    return QPlainTextEdit::staticMetaObject;
}
const QMetaObject& Made(const design::FlatEditBinding&) {
    return QLineEdit::staticMetaObject;
}
const QMetaObject& Made(const design::ButtonBinding&) {
    return QPushButton::staticMetaObject;
}
const QMetaObject& Made(const design::ArrayButtonBinding&) {
    // Array elements make plain push buttons as well, so the kind check alone cannot tell an
    // element from a lone button; Filled and the name checks do that.
    return QPushButton::staticMetaObject;
}
const QMetaObject& Made(const design::GroupBoxBinding&) {
    return QGroupBox::staticMetaObject;
}
const QMetaObject& Made(const design::GridBinding&) {
    return QTableWidget::staticMetaObject;
}

// Resolves the binding alternative to the class it makes, then uses inherits(), which walks the
// meta-object chain by class name, so a subclass of the expected widget class also passes.
bool IsKind(QWidget* widget, const design::Binding& bind) {
    const QMetaObject& made =
        std::visit([](const auto& b) -> const QMetaObject& { return Made(b); }, bind);
    return widget->inherits(made.className());
}

// Only buttons and group boxes give a caption; every other widget gives an empty string, so a
// design row for an edit or the grid must carry an empty caption to pass.
QString Caption(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return {};
}

// The widget behind the wrapper a row's binding fills; for a row that fills none, the
// widget of its name.
const QObject* Filled(frmCalcSolver& w, const design::Control& c) {
    // Array-button rows take the element at the row's Index from the array their binding names;
    // any other row reads the wrapper through the binding's member pointer, or looks the widget up
    // by name when that pointer is null.
    return std::visit(Overloaded{
                          [&](const design::ArrayButtonBinding& b) -> const QObject* {
                              return b.Elements(w.Controls)[std::size_t(c.Index)].Widget;
                          },
                          [&](const auto& b) -> const QObject* {
                              // b.Control is a pointer to a member of the controls struct;
                              // applying it to w.Controls yields that wrapper, whose Widget must
                              // then carry this row's own object name.
                              return b.Control ? (w.Controls.*b.Control).Widget
                                               : Control(w, design::ObjectName(c));
                          },
                      },
                      c.Bind);
}

QString AccessibleName(QObject* object) {
    // Goes through Qt's accessibility layer, as a screen reader does, rather than reading
    // accessibleName directly; with no interface the empty string comes back and the caller
    // rejects it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

TEST_F(Design, EveryControlStandsWhereTheDesignPutsIt) {
    // Read from the application rather than the widget, so any control that overrides a checked
    // role in its own palette shows up as a mismatch.
    const QPalette system = QApplication::palette();
    for (const auto& c : design::Controls()) {
        const QString name = design::ObjectName(c);
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = Control(W(), name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsKind(widget, c.Bind));
        // A row with no container must sit directly in the client area widget, so its parent has
        // to carry that object name.
        const QString container =
            c.Container.empty() ? QStringLiteral("ClientArea") : design::Text(c.Container);
        // Only the direct parent is compared, so a control wrapped in an extra intermediate widget
        // fails even where its place looks right.
        EXPECT_EQ(widget->parentWidget()->objectName(), container);
        EXPECT_EQ(Caption(widget), design::Text(c.Caption));
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());

        const QPalette p = widget->palette();
        // Only the two roles that each colour kind concerns are compared, and there is no default
        // branch, so a row with any other Colours value gets no colour check at all.
        switch (c.Colour) {
        case design::Colours::System:
            EXPECT_EQ(p.color(QPalette::ButtonText), system.color(QPalette::ButtonText));
            EXPECT_EQ(p.color(QPalette::Button), system.color(QPalette::Button));
            break;
        case design::Colours::RedCaption:
            EXPECT_EQ(p.color(QPalette::ButtonText), QColor(255, 0, 0));
            EXPECT_EQ(p.color(QPalette::Button), system.color(QPalette::Button));
            break;
        case design::Colours::DisplayText:
            // A display keeps the system's button-text colour as its text over the system base, so
            // it follows the theme instead of taking fixed colours.
            EXPECT_EQ(p.color(QPalette::Text), system.color(QPalette::ButtonText));
            EXPECT_EQ(p.color(QPalette::Base), system.color(QPalette::Base));
            break;
        }
    }
}

// Every control's place in the window's client area, in pixels (left, top, width, height),
// worked out by hand from the layout in twips (15 to a pixel), not read from the design
// table, so that a wrong number there cannot pass. Scientific mode moves the display row up
// to 7 and the keypad to 45, and hides the formula box and the history where they stand.
struct Place {
    // The object name as ObjectName builds it, with an underscore and the index for array
    // elements, so the widget can be found without reading the design table.
    const char* Name;
    // Rect in formula mode, in client-area coordinates, even for keys that live inside a group
    // box.
    QRect Formula;
    QRect Scientific;
    // False only for the formula box and the history grid, which keep their formula-mode rects
    // when scientific mode hides them.
    bool ShownInScientific = true;
};

// Scientific rects move only vertically: the display row rises by 73 (GroupBox7 goes from 80 to 7,
// so CEBtn goes from 92 to 19, and KxEdit from 96 to 23), and the keypad rises by 75 (the groups
// go from 120 to 45, so MC goes from 136 to 61).
const Place Places[] = {
    {"GsEdit", {16, 8, 501, 69}, {16, 8, 501, 69}, false},
    {"JsTable", {16, 292, 501, 144}, {16, 292, 501, 144}, false},
    {"GroupBox7", {16, 80, 501, 45}, {16, 7, 501, 45}},
    {"GroupBox4", {352, 120, 165, 165}, {352, 45, 165, 165}},
    {"GroupBox3", {240, 120, 113, 165}, {240, 45, 113, 165}},
    {"GroupBox2", {16, 120, 165, 165}, {16, 45, 165, 165}},
    {"GroupBox1", {180, 120, 61, 165}, {180, 45, 61, 165}},
    {"CEBtn", {24, 92, 61, 29}, {24, 19, 61, 29}},
    {"BackBtn", {100, 92, 61, 29}, {100, 19, 61, 29}},
    {"MSBtn", {188, 92, 45, 29}, {188, 19, 45, 29}},
    {"KxEdit", {252, 96, 253, 21}, {252, 23, 253, 21}},
    {"PushButton1_0", {188, 136, 45, 30}, {188, 61, 45, 30}},   // MC
    {"PushButton1_1", {188, 172, 45, 30}, {188, 97, 45, 30}},   // MR
    {"PushButton1_2", {188, 208, 45, 30}, {188, 133, 45, 30}},  // M-
    {"PushButton1_3", {188, 244, 45, 30}, {188, 169, 45, 30}},  // M+
    {"PushButton2_0", {24, 136, 45, 30}, {24, 61, 45, 30}},     // n!
    {"PushButton2_1", {24, 172, 45, 30}, {24, 97, 45, 30}},     // Ln
    {"PushButton2_2", {24, 208, 45, 30}, {24, 133, 45, 30}},    // 1/x
    {"PushButton2_3", {24, 244, 45, 30}, {24, 169, 45, 30}},    // Lg
    {"PushButton2_4", {76, 136, 45, 30}, {76, 61, 45, 30}},     // Sin
    {"PushButton2_5", {76, 172, 45, 30}, {76, 97, 45, 30}},     // Cos
    {"PushButton2_6", {76, 208, 45, 30}, {76, 133, 45, 30}},    // Tan
    {"PushButton2_7", {76, 244, 45, 30}, {76, 169, 45, 30}},    // Cot
    {"PushButton2_8", {128, 136, 45, 30}, {128, 61, 45, 30}},   // x^3
    {"PushButton2_9", {128, 172, 45, 30}, {128, 97, 45, 30}},   // x^2
    {"PushButton2_10", {128, 244, 45, 29}, {128, 169, 45, 29}}, // sqrt
    {"PushButton2_11", {128, 208, 45, 29}, {128, 133, 45, 29}}, // x^y
    {"PushButton3_0", {248, 136, 45, 30}, {248, 61, 45, 30}},   // (
    {"PushButton3_1", {248, 172, 45, 30}, {248, 97, 45, 30}},   // +
    {"PushButton3_2", {248, 208, 45, 30}, {248, 133, 45, 30}},  // *
    {"PushButton3_3", {248, 244, 45, 30}, {248, 169, 45, 30}},  // pi
    {"PushButton3_4", {300, 136, 45, 30}, {300, 61, 45, 30}},   // )
    {"PushButton3_5", {300, 172, 45, 30}, {300, 97, 45, 30}},   // -
    {"PushButton3_6", {300, 208, 45, 30}, {300, 133, 45, 30}},  // /
    {"PushButton3_7", {300, 244, 45, 30}, {300, 169, 45, 30}},  // .
    {"PushButton4_0", {360, 136, 45, 30}, {360, 61, 45, 30}},   // 7
    {"PushButton4_1", {360, 172, 45, 30}, {360, 97, 45, 30}},   // 4
    {"PushButton4_2", {360, 208, 45, 30}, {360, 133, 45, 30}},  // 1
    {"PushButton4_3", {360, 244, 45, 30}, {360, 169, 45, 30}},  // 0
    {"PushButton4_4", {412, 136, 45, 30}, {412, 61, 45, 30}},   // 8
    {"PushButton4_5", {412, 172, 45, 30}, {412, 97, 45, 30}},   // 5
    {"PushButton4_6", {412, 208, 45, 30}, {412, 133, 45, 30}},  // 2
    {"PushButton4_7", {464, 136, 45, 30}, {464, 61, 45, 30}},   // 9
    {"PushButton4_8", {464, 172, 45, 30}, {464, 97, 45, 30}},   // 6
    {"PushButton4_9", {464, 208, 45, 30}, {464, 133, 45, 30}},  // 3
    {"PushButton4_10", {412, 244, 97, 30}, {412, 169, 97, 30}}, // =
};

TEST_F(Design, EveryControlStandsAtItsPixelsInBothModes) {
    // The count comes first because the loop walks only this table, so a design row with no entry
    // here would otherwise go unchecked.
    ASSERT_EQ(std::size(Places), design::Controls().size()) << "a control without its place";
    QWidget* client = W().centralWidget();
    // Formula mode is checked first, then the same window switches once and never switches back,
    // so the order of the two passes matters.
    for (bool scientific : {false, true}) {
        if (scientific) W().kx_Click();
        for (const auto& p : Places) {
            SCOPED_TRACE(std::string(p.Name) + (scientific ? " in scientific mode" : ""));
            QWidget* widget = Control(W(), p.Name);
            ASSERT_NE(widget, nullptr);
            // mapTo turns each widget's origin into client-area coordinates, which is how the
            // table's rects are written, so keys inside group boxes compare correctly.
            EXPECT_EQ(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()),
                      scientific ? p.Scientific : p.Formula);
            // Every control must be visible in formula mode; in scientific mode only those with
            // ShownInScientific set.
            EXPECT_EQ(widget->isVisible(), !scientific || p.ShownInScientific);
        }
    }
}

// Written out as a user reads the keypad, independently of the design table.
TEST_F(Design, KeypadReadsRowByRowAsDesigned) {
    // Each group is written top row first, with its captions left to right and joined by spaces;
    // GroupBox4's last row, "0 =", holds only two keys because = takes two columns.
    const std::map<QString, std::vector<QString>> rows = {
        {"GroupBox2", {"n! Sin x^3", "Ln Cos x^2", "1/x Tan x^y", "Lg Cot sqrt"}},
        {"GroupBox1", {"MC", "MR", "M-", "M+"}},
        {"GroupBox3", {"( )", "+ -", "* /", "pi ."}},
        {"GroupBox4", {"7 8 9", "4 5 6", "1 2 3", "0 ="}},
    };
    for (const auto& [group, expected] : rows) {
        SCOPED_TRACE(group.toStdString());
        auto buttons = Control(W(), group)->findChildren<QPushButton*>();
        // Sorting by top first and then by left gives reading order, so buttons that share a y
        // form one row.
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        std::vector<QString> read;
        // Starts at -1 so the first button opens a row; after that a change of top starts a new
        // row, and an equal top appends a space and the next caption.
        int rowTop = -1;
        for (auto* b : buttons) {
            // Buttons in one row must have exactly the same top; a key one pixel out of line would
            // read as a row of its own.
            if (b->y() != rowTop)
                read.emplace_back();
            else
                read.back() += u' ';
            read.back() += b->text();
            rowTop = b->y();
        }
        EXPECT_EQ(read, expected);
    }
}

TEST_F(Design, KeysWithSizesOfTheirOwn) {
    auto& c = W().Controls;
    // Uses parent-relative geometry, which is enough here because = and the keys compared with it
    // all sit in GroupBox4.
    const QRect equals = c.PushButton4[10].Widget->geometry();
    EXPECT_EQ(c.PushButton4[10].Widget->text(), "=");
    // = spans the columns of 2 and 3: its left is 412, and its right is 412 + 97 - 1 = 508, the
    // same as 3's right, 464 + 45 - 1 = 508.
    EXPECT_EQ(equals.left(), c.PushButton4[6].Widget->geometry().left()) << "under 2";
    EXPECT_EQ(equals.right(), c.PushButton4[9].Widget->geometry().right()) << "to the end of 3";
    EXPECT_EQ(c.PushButton2[10].Widget->text(), "sqrt");
    EXPECT_EQ(c.PushButton2[11].Widget->text(), "x^y");
    // sqrt and x^y are one pixel shorter than the ordinary keys, whose height is 30.
    EXPECT_EQ(c.PushButton2[10].Widget->height(), 29);
    EXPECT_EQ(c.PushButton2[11].Widget->height(), 29);
    EXPECT_EQ(c.PushButton2[0].Widget->height(), 30);
}

TEST_F(Design, EachKeyGroupOverlapsItsRightHandNeighbourByOnePixel) {
    const char* leftToRight[] = {"GroupBox2", "GroupBox1", "GroupBox3", "GroupBox4"};
    // i runs from 0 to 2, so each of the three comparisons pairs one group with its right-hand
    // neighbour.
    for (int i = 0; i + 1 < 4; ++i) {
        const QRect left = Control(W(), leftToRight[i])->geometry();
        const QRect right = Control(W(), leftToRight[i + 1])->geometry();
        // right() is the last pixel column, so right() + 1 - neighbour's left is the overlap
        // width: GroupBox2 spans 16 to 180 and GroupBox1 starts at 180, which gives 181 - 180 = 1.
        EXPECT_EQ(left.right() + 1 - right.left(), 1) << leftToRight[i];
        EXPECT_EQ(left.top(), right.top());
    }
}

// A screen reader must tell every control apart: each has a name, and no two share one. A key
// whose caption would be spelled out letter by letter has a Chinese name; a digit reads as
// its caption.
TEST_F(Design, EveryControlHasItsOwnAccessibleName) {
    // Names for controls that are looked up by object name: the edits, the grid and the group
    // boxes, none of which has a button caption to read.
    const std::map<QString, QString> named = {
        {"GsEdit", "公式"},      {"KxEdit", "显示"},      {"JsTable", "历史记录"},
        {"GroupBox1", "存储键"}, {"GroupBox2", "函数键"}, {"GroupBox3", "运算符键"},
        {"GroupBox4", "数字键"}, {"GroupBox7", "显示栏"},
    };
    // Names keyed by button caption, so MSBtn, CEBtn and BackBtn are covered here by their
    // captions and not by their object names.
    const std::map<QString, QString> byCaption = {
        {"n!", "阶乘"},     {"Sin", "正弦"},    {"x^3", "立方"},  {"Ln", "自然对数"},
        {"Cos", "余弦"},    {"x^2", "平方"},    {"1/x", "倒数"},  {"Tan", "正切"},
        {"x^y", "乘方"},    {"Lg", "常用对数"}, {"Cot", "余切"},  {"sqrt", "平方根"},
        {"MC", "清除存储"}, {"MR", "读取存储"}, {"M-", "存储减"}, {"M+", "存储加"},
        {"MS", "存储"},     {"CE", "清除"},     {"Back", "退格"}, {"pi", "圆周率"},
        {"(", "左括号"},    {")", "右括号"},    {"+", "加"},      {"-", "减"},
        {"*", "乘"},        {"/", "除"},        {".", "小数点"},  {"=", "等于"},
    };
    QSet<QString> seen;
    for (const auto& c : design::Controls()) {
        const QString name = design::ObjectName(c);
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = Control(W(), name);
        const QString spoken = AccessibleName(widget);
        const QString caption = Caption(widget);
        // The caption is the default, so a digit reads as itself; a name entry replaces it, and a
        // caption entry is checked last, so it would win if a control appeared in both maps.
        QString expected = caption;
        if (const auto it = named.find(name); it != named.end()) expected = it->second;
        if (const auto it = byCaption.find(caption); it != byCaption.end()) expected = it->second;
        EXPECT_EQ(spoken, expected);
        EXPECT_FALSE(spoken.isEmpty());
        // Uniqueness spans all controls, digits included, so an accessible name equal to another
        // control's caption also fails.
        EXPECT_FALSE(seen.contains(spoken));
        seen.insert(spoken);
    }
    // GroupBox1 has an accessible name from the map, but its visible title must stay empty;
    // reading it as a property keeps the check independent of the widget's type.
    EXPECT_EQ(Control(W(), "GroupBox1")->property("title").toString(), "") << "no visible title";
}

// A row bound to another control's member or array element would send that control's
// events to its own handlers.
TEST_F(Design, EveryRowFillsTheWrapperOfItsOwnControl) {
    for (const auto& c : design::Controls()) {
        SCOPED_TRACE(design::ObjectName(c).toStdString());
        const QObject* filled = Filled(W(), c);
        ASSERT_NE(filled, nullptr);
        // The object name catches a binding that reaches another control's member or element,
        // which would still be a valid, non-null widget.
        EXPECT_EQ(filled->objectName(), design::ObjectName(c));
    }
}

TEST_F(Design, ObjectNamesAreDesignNamesWithElementIndexes) {
    auto& c = W().Controls;
    // Element names join the design name and the index with no padding, so index 10 becomes "_10".
    EXPECT_EQ(c.PushButton2[10].Widget->objectName(), "PushButton2_10");
    EXPECT_EQ(c.PushButton4[0].Widget->objectName(), "PushButton4_0");
    EXPECT_EQ(c.GsEdit.Widget->objectName(), "GsEdit");
    EXPECT_EQ(c.KxEdit.Widget->objectName(), "KxEdit");
    EXPECT_EQ(c.JsTable.Widget->objectName(), "JsTable");
    EXPECT_EQ(W().objectName(), "frmCalcSolver");
}

TEST_F(Design, MenuBarHoldsTwoPlainItems) {
    const auto actions = W().menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->objectName(), "gs");
    // The ampersand makes G the mnemonic letter of the first item.
    EXPECT_EQ(actions[0]->text(), "公式计算器(&G)");
    EXPECT_EQ(actions[1]->objectName(), "kx");
    EXPECT_EQ(actions[1]->text(), "科学计算器(&K)");
    for (QAction* action : actions) {
        // No submenu, not checkable and no shortcut: each item is a plain command that acts when
        // chosen.
        EXPECT_EQ(action->menu(), nullptr);
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(W().menuBar());
    ASSERT_EQ(bar->childCount(), 2);
    // The accessible name drops the ampersand and keeps the mnemonic letter in parentheses.
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "公式计算器(G)");
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "科学计算器(K)");
    // The bar has to stay a widget inside the window, which the test of controls below the menu
    // bar measures against.
    EXPECT_FALSE(W().menuBar()->isNativeMenuBar());
}

TEST_F(Design, WindowIsAFixedWidthCaptionedWindowWithoutMinimizeOrMaximize) {
    EXPECT_EQ(W().windowTitle(), "计算器");
    // A minimum and maximum both equal to 532 fix the width; the height is not constrained here.
    EXPECT_EQ(W().width(), 532);
    EXPECT_EQ(W().minimumWidth(), 532);
    EXPECT_EQ(W().maximumWidth(), 532);
    const auto flags = W().windowFlags();
    // Only the close button remains among the title bar buttons that these flags control.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// Controls sit below the menu bar and inside the window, in both modes.
TEST_F(Design, EveryShownControlFitsBelowTheMenuBar) {
    for (bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific" : "formula");
        if (scientific) W().kx_Click();
        QWidget* client = W().centralWidget();
        // The client area has to start at least one pixel below the menu bar's last row, so the
        // two never overlap.
        EXPECT_GE(client->geometry().top(), W().menuBar()->geometry().bottom() + 1);
        // Only direct children are checked, that is the edits, the grid and the group boxes; keys
        // inside the groups are not compared with the client rect here.
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // In scientific mode the hidden box and grid keep their old places, so they are
            // skipped.
            if (!child->isVisible()) continue;
            EXPECT_TRUE(client->rect().contains(child->geometry()))
                << child->objectName().toStdString();
        }
    }
}

TEST_F(Design, TabVisitsTheControlsInTheDesignedOrder) {
    std::vector<QString> expected;
    // Group-box stops are dropped from the design's order, and the Tab walk below is expected to
    // visit the remaining controls exactly.
    for (const auto& stop : design::TabOrder())
        if (!stop.Name.starts_with(u"GroupBox"))
            expected.push_back(design::ObjectName(stop.Name, stop.Index));
    // 46 controls less the 5 group boxes leave 41 stops.
    ASSERT_EQ(expected.size(), 41u);
    const std::vector<QString> tail = {"MSBtn",   "CEBtn",          "BackBtn",        "KxEdit",
                                       "JsTable", "PushButton2_11", "PushButton2_10", "GsEdit"};
    // The size assert above guarantees at least eight entries, so end() - 8 stays within the
    // vector; this pins the tail of the order independently of the design table.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), expected.end() - 8));

    // The walk starts on MC, the first stop, records the focus and then presses Tab once per stop,
    // so 41 presses bring the focus back round to MC.
    W().Controls.PushButton1[0].Widget->setFocus();
    std::vector<QString> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        visited.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PushButton1_0") << "wraps around";

    // Shift+Tab from the first stop has to go back to the last one, GsEdit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "GsEdit");
}

TEST_F(Design, TabPassesOverTheHiddenControlsInScientificMode) {
    W().kx_Click();
    // From Back, Tab passes over the hidden JsTable and GsEdit: it reaches KxEdit, x^y and sqrt,
    // then wraps round to MC.
    W().Controls.BackBtn.Widget->setFocus();
    std::vector<QString> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"KxEdit", "PushButton2_11", "PushButton2_10",
                                             "PushButton1_0"}));
}

TEST_F(Design, GridUsesAnInstalledChineseFontAtNinePointsAndOthersTheDefaultFont) {
    const QFont font = W().Controls.JsTable.Widget->font();
    // QFontInfo describes the font that was actually matched, so a family that is not installed
    // shows up as its substitute's family and size.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.pointSize(), 9);
    EXPECT_EQ(resolved.weight(), QFont::Normal);
    // The matched family itself must support Simplified Chinese; relying on a fallback font would
    // not pass.
    EXPECT_TRUE(
        QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::SimplifiedChinese))
        << resolved.family().toStdString();
    const QFontMetrics metrics(font);
    // Each character of the three header captions must have a glyph in the grid's font.
    for (QChar ch : QStringLiteral("编号计算式结果"))
        EXPECT_TRUE(metrics.inFont(ch));

    for (const auto& c : design::Controls()) {
        if (std::holds_alternative<design::GridBinding>(c.Bind)) continue;
        // WA_SetFont is set only when a font was given to the widget explicitly, so every control
        // except the grid must inherit the default font.
        EXPECT_FALSE(Control(W(), design::ObjectName(c))->testAttribute(Qt::WA_SetFont))
            << design::ObjectName(c).toStdString();
    }
}

} // namespace
