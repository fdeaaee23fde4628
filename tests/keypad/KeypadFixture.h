// SPDX-License-Identifier: MIT
// The keypad fixture: a fresh window, its keys clicked by caption with real mouse clicks,
// keys typed into the display, and the readings the tests make (display, Expression,
// formula text); messages asked are UiTest's.
#pragma once

#include "Design.h"
#include "UiTest.h"
#include "frmCalcSolver.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <variant>
#include <vector>

inline const QString PiText = QStringLiteral("3.14159265358979");

class KeypadTest : public UiTest {
protected:
    // Clicks the key with that caption: a keypad key's (keypad/Keys.h), "Back", "CE" or
    // "MS"; "kx" and "gs" choose a mode from the menu.
    void Click(std::string_view key) {
        if (key == "kx" || key == "gs") {
            Menu(key == "kx" ? QStringLiteral("科学计算器(&K)") : QStringLiteral("公式计算器(&G)"))
                ->trigger();
            return;
        }
        QPushButton* button = Button(key);
        ASSERT_NE(button, nullptr) << "no key " << key;
        // The key the design names must be the key the user sees.
        ASSERT_EQ(button->text().toStdString(), key);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Replays the keys in order, as a user clicks them.
    void Run(const std::vector<std::string_view>& keys) {
        for (const auto key : keys)
            Click(key);
    }

    // Starts in scientific mode, then clicks the keys.
    void RunScientific(const std::vector<std::string_view>& keys) {
        Click("kx");
        Run(keys);
    }

    // A number as if its digits had been typed in scientific mode, without typing them one by
    // one: the display and Expression hold it, and the next digit extends it.
    void SetTyped(const QString& number) {
        auto& v = W().Vars;
        W().Controls.KxEdit.SetValue(number);
        W().ClearExpression();
        v.Operand.Enter(v.Expression, number);
        v.ResultShown = false;
    }

    QLineEdit* DisplayWidget() { return W().Controls.KxEdit.Widget; }

    // Types the text into the display, key by key; Latin-1 characters only.
    void Type(const QString& text) { QTest::keyClicks(DisplayWidget(), text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(DisplayWidget(), key, modifiers);
    }

    QString Display() { return W().Controls.KxEdit.Value(); }
    QString Expr() { return W().Vars.Expression; }
    QString Formula() { return W().Controls.GsEdit.Text(); }
    int HistoryRows() { return W().Controls.JsTable.Rows() - 1; }

    // The button whose row in the stored design carries that caption.
    QPushButton* Button(std::string_view key) {
        for (const design::Control& row : design::Controls()) {
            if (!std::ranges::equal(row.Caption, key)) continue;
            if (const auto* element = std::get_if<design::ArrayButtonBinding>(&row.Bind))
                return element->Elements(W().Controls)[std::size_t(row.Index)].Widget;
            if (const auto* button = std::get_if<design::ButtonBinding>(&row.Bind))
                return (W().Controls.*button->Control).Widget;
        }
        return nullptr;
    }

private:
    QAction* Menu(const QString& caption) {
        for (QAction* action : W().menuBar()->actions())
            if (action->text() == caption) return action;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
};
