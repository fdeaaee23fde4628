// SPDX-License-Identifier: MIT
// The formula-mode fixture: a fresh window with the formula box focused, and the few
// readings the tests make of it (display, box, history rows); messages asked are UiTest's.
#pragma once

#include "UiTest.h"
#include "frmCalcSolver.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

struct HistoryRow {
    QString Id, Expression, Result;
    bool operator==(const HistoryRow&) const = default;
};

inline void PrintTo(const HistoryRow& r, std::ostream* os) {
    *os << '{' << r.Id.toStdString() << ", " << r.Expression.toStdString() << ", "
        << r.Result.toStdString() << '}';
}

class FormulaTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        W().activateWindow();
        Box()->setFocus();
    }

    QPlainTextEdit* Box() { return W().Controls.GsEdit.Widget; }
    QString BoxText() { return W().Controls.GsEdit.Text(); }
    QString Display() { return W().Controls.KxEdit.Value(); }

    // Types the text key by key, as a user does; Latin-1 characters only.
    void Type(const QString& text) { QTest::keyClicks(Box(), text); }
    void Enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Box(), Qt::Key_Return, modifiers);
    }
    void TypeAndEnter(const QString& text) {
        Type(text);
        Enter();
    }
    // Empties the box the way CE does, through the program's own write.
    void ClearBox() { W().Controls.GsEdit.SetText({}); }

    int HistoryRows() { return W().Controls.JsTable.Rows() - 1; }
    HistoryRow Row(int row) {
        const auto& g = W().Controls.JsTable;
        return {g.TextMatrix(row, g.ColIndex("id")), g.TextMatrix(row, g.ColIndex("jss")),
                g.TextMatrix(row, g.ColIndex("jg"))};
    }
};
