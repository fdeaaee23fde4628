// SPDX-License-Identifier: MIT
// The fixture of every UI test: a fresh, shown window per test, a reset engine, message
// boxes answered from a queue and recorded instead of shown, and right-click menus used as a
// user uses them.
#pragma once

#include "QtPrinters.h"
#include "frmCalcSolver.h"

#include <QMenu>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The prompts the boxes must show, written out here rather than taken from the program, so
// that a wrong text in the program fails.
inline const QString CalcErrorText = QStringLiteral("计算错误，可能存在无法计算字符");
inline const QString InvalidInputText = QStringLiteral("无效输入");
inline const QString PromptText = QStringLiteral("输入是否结束？");

class UiTest : public ::testing::Test {
public:
    // How the repeats of a held key arrive, each a release and a press: marked as
    // auto-repeated, or unmarked but sharing one timestamp, as Qt passes some on X11 while
    // the program is busy.
    enum class Repeats { Marked, Unmarked };

protected:
    void SetUp() override;    // modCalculate::Engine = {}; installs a recording answerer; creates
                              // and shows a fresh window, waits until exposed
    void TearDown() override; // destroys the window, restores the real message box
    frmCalcSolver& W();       // the window under test
    QStringList Prompts() const; // the prompts of the boxes asked so far, in order

    // Right-clicks the widget at `pos` and returns the menu that opened (nullptr if none
    // did). The menu stays open until an item is chosen or it is closed.
    static QMenu* RightClick(QWidget* widget, QPoint pos);
    // The menu the menu key opens on the widget, as on a keyboard.
    static QMenu* MenuKey(QWidget* widget);
    static QStringList ItemTexts(const QMenu& menu); // separators left out
    // Clicks the enabled item with that text; the menu closes.
    static void Choose(QMenu& menu, const QString& text);

    // Presses the key, repeats it as a keyboard does while it is held, then releases it. So
    // does a script's press whose release comes late. Every stroke has a later timestamp.
    static void HoldKey(QWidget* widget, Qt::Key key, const QString& text, int repeats, Repeats how,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The repeats and the release only, for a key pressed while another widget had the focus.
    static void RepeatAndRelease(QWidget* widget, Qt::Key key, const QString& text, int repeats,
                                 Repeats how);
    std::vector<host::MsgRequest> Asked; // every box asked, in order
    std::deque<host::MsgAnswer> Answers; // answers for the next boxes; when empty: Yes for
                                         // Yes/No, OK for OK boxes

private:
    std::unique_ptr<frmCalcSolver> window;
};
