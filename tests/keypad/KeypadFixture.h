// SPDX-License-Identifier: MIT
// The keypad fixture: a fresh window, its keys clicked by caption with real mouse clicks,
// keys typed into the display, and the readings the tests make (display, Expression,
// formula text); messages asked are UiTest's.
#pragma once

#include "UiTest.h"
#include "frmCalcSolver.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

inline const QString PiText = QStringLiteral("3.14159265358979");

class KeypadTest : public UiTest {
protected:
    // Clicks the key with that caption: "0"-"9", "=", "(", "+", "*", "pi", ")", "-", "/",
    // ".", "MC", "MR", "M-", "M+", "n!", "Ln", "1/x", "Lg", "Sin", "Cos", "Tan", "Cot",
    // "x^3", "x^2", "sqrt", "x^y", "Back", "CE", "MS"; "kx" and "gs" choose a mode from
    // the menu.
    void Click(std::string_view key) {
        if (key == "kx" || key == "gs") {
            Menu(key == "kx" ? QStringLiteral("科学计算器(&K)") : QStringLiteral("公式计算器(&G)"))
                ->trigger();
            return;
        }
        QPushButton* button = Button(key);
        ASSERT_NE(button, nullptr) << "no key " << key;
        // The key the logic's index tables name must be the key the user sees.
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
        v.Expression = number;
        v.OperandLength = number.size();
        v.OperandTyped = true;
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

private:
    QAction* Menu(const QString& caption) {
        for (QAction* action : W().menuBar()->actions())
            if (action->text() == caption) return action;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    QPushButton* Button(std::string_view key) {
        struct Key {
            std::string_view Caption;
            int Group; // 1-4: PushButton1-4; 0: the buttons beside the display
            int Index;
        };
        static constexpr Key keys[] = {
            {"MC", 1, 0},   {"MR", 1, 1},  {"M-", 1, 2},  {"M+", 1, 3},  {"n!", 2, 0},
            {"Ln", 2, 1},   {"1/x", 2, 2}, {"Lg", 2, 3},  {"Sin", 2, 4}, {"Cos", 2, 5},
            {"Tan", 2, 6},  {"Cot", 2, 7}, {"x^3", 2, 8}, {"x^2", 2, 9}, {"sqrt", 2, 10},
            {"x^y", 2, 11}, {"(", 3, 0},   {"+", 3, 1},   {"*", 3, 2},   {"pi", 3, 3},
            {")", 3, 4},    {"-", 3, 5},   {"/", 3, 6},   {".", 3, 7},   {"7", 4, 0},
            {"4", 4, 1},    {"1", 4, 2},   {"0", 4, 3},   {"8", 4, 4},   {"5", 4, 5},
            {"2", 4, 6},    {"9", 4, 7},   {"6", 4, 8},   {"3", 4, 9},   {"=", 4, 10},
            {"Back", 0, 0}, {"CE", 0, 1},  {"MS", 0, 2},
        };
        auto& c = W().Controls;
        for (const auto& k : keys) {
            if (k.Caption != key) continue;
            switch (k.Group) {
            case 1:
                return c.PushButton1[k.Index].Widget;
            case 2:
                return c.PushButton2[k.Index].Widget;
            case 3:
                return c.PushButton3[k.Index].Widget;
            case 4:
                return c.PushButton4[k.Index].Widget;
            default:
                return k.Index == 0   ? c.BackBtn.Widget
                       : k.Index == 1 ? c.CEBtn.Widget
                                      : c.MSBtn.Widget;
            }
        }
        return nullptr;
    }
};
