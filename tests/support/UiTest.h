// SPDX-License-Identifier: MIT
// The fixture of every UI test: a fresh, shown window per test, a reset engine, and message
// boxes answered from a queue and recorded instead of shown.
#pragma once

#include "QtPrinters.h"
#include "frmCalcSolver.h"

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
protected:
    void SetUp() override;    // modCalculate::Engine = {}; installs a recording answerer; creates
                              // and shows a fresh window, waits until exposed
    void TearDown() override; // destroys the window, restores the real message box
    frmCalcSolver& W();       // the window under test
    QStringList Prompts() const;         // the prompts of the boxes asked so far, in order
    std::vector<host::MsgRequest> Asked; // every box asked, in order
    std::deque<host::MsgAnswer> Answers; // answers for the next boxes; when empty: Yes for
                                         // Yes/No, OK for OK boxes

private:
    std::unique_ptr<frmCalcSolver> window;
};
