// SPDX-License-Identifier: MIT
// The window's own costs, offscreen: appending 32767 history rows through Calculate in
// formula mode (first and last thousand), and one key press in the formula box and in the
// display. Every timed step is checked against what the window must show, so a broken
// window cannot look fast. Exits 1 when a check fails or the history goal is missed.
//
// calcsolver-window-bench [--presses N]
#include "Measure.h"
#include "NumberText.h"
#include "frmCalcSolver.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace windowbench;

constexpr int RowsToAppend = std::numeric_limits<std::int16_t>::max();
constexpr int Thousand = 1000;
constexpr double GoalLastOverFirst = 1.5;
constexpr int PressesPerBatch = 10;

// Row i computes i + 3*(i mod 97): a different text and result on every row.
QString RowExpression(int i) {
    return QStringLiteral("%1+%2*3").arg(i).arg(i % 97);
}

QString RowResult(int i) {
    return QString::fromStdU16String(modNumberText::NumberText(double(i) + 3.0 * (i % 97)));
}

// Rows first..last as the user makes them: the text in the box, Enter's Calculate, and the
// event loop's turn that lays out and repaints the grid.
Cost AppendRows(Checker& check, frmCalcSolver& w, int first, int last) {
    Stopwatch watch;
    for (int i = first; i <= last; ++i) {
        w.Controls.GsEdit.SetText(RowExpression(i));
        w.Calculate();
        QCoreApplication::processEvents();
    }
    const Cost cost = watch.Elapsed();
    check.Equal(w.Controls.KxEdit.Value(), RowResult(last), "display after the last row");
    check.Equal(w.Controls.JsTable.Rows(), last + 1, "grid rows, header included");
    return cost;
}

void CheckAllRows(Checker& check, const frmCalcSolver& w) {
    const auto& grid = w.Controls.JsTable;
    check.Equal(int(w.Vars.HistoryCount), RowsToAppend, "HistoryCount");
    check.Equal(grid.Row(), RowsToAppend, "current row");
    for (int i = 1; i <= RowsToAppend && check.Ok(); ++i) {
        check.Equal(grid.TextMatrix(i, 0), QString::number(i), "id cell");
        check.Equal(grid.TextMatrix(i, 1), RowExpression(i), "expression cell");
        check.Equal(grid.TextMatrix(i, 2), RowResult(i), "result cell");
    }
}

bool HistoryBench(Checker& check, frmCalcSolver& w) {
    const int lastStart = RowsToAppend - Thousand + 1;
    const Cost first = AppendRows(check, w, 1, Thousand);
    const Cost middle = AppendRows(check, w, Thousand + 1, lastStart - 1);
    const Cost last = AppendRows(check, w, lastStart, RowsToAppend);
    CheckAllRows(check, w);
    if (!check.Ok()) return false;
    const double ratio = last.CpuSeconds / first.CpuSeconds;
    std::printf("History: %d rows appended through Calculate, offscreen, repaint included\n",
                RowsToAppend);
    std::printf("  first 1000 rows   %8.1f ms CPU  %8.1f ms wall\n", first.CpuSeconds * 1e3,
                first.WallSeconds * 1e3);
    std::printf("  last 1000 rows    %8.1f ms CPU  %8.1f ms wall\n", last.CpuSeconds * 1e3,
                last.WallSeconds * 1e3);
    std::printf("  all %d rows    %8.1f ms CPU\n", RowsToAppend,
                (first.CpuSeconds + middle.CpuSeconds + last.CpuSeconds) * 1e3);
    std::printf("  last/first        %8.2f   (goal <= %.1f: %s)\n", ratio, GoalLastOverFirst,
                ratio <= GoalLastOverFirst ? "met" : "MISSED");
    return ratio <= GoalLastOverFirst;
}

struct KeyFigures {
    double Handled = 0;   // median CPU seconds per press: event to updated text
    double Repainted = 0; // the same with the event loop's repaint after each press
};

// Presses the key "7" PressesPerBatch times per batch into `widget`, timing only the
// presses (press and release events); `reset` (untimed) empties the widget before each
// batch and `read` must then give `expected`.
template <typename Reset, typename Read>
KeyFigures KeyBench(Checker& check, QWidget* widget, int batches, Reset reset, Read read,
                    const QString& expected, const char* what) {
    std::vector<double> handled, repainted;
    for (int b = 0; b < batches && check.Ok(); ++b) {
        reset();
        QCoreApplication::processEvents();
        const bool repaint = b % 2 == 1;
        Stopwatch watch;
        for (int k = 0; k < PressesPerBatch; ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
            if (repaint) QCoreApplication::processEvents();
        }
        (repaint ? repainted : handled).push_back(watch.Elapsed().CpuSeconds / PressesPerBatch);
        check.Equal(read(), expected, what);
    }
    return {Median(handled), Median(repainted)};
}

void PrintKeys(const char* where, const KeyFigures& k) {
    std::printf("  %-34s %7.1f us CPU  (%7.1f us with the repaint)\n", where, k.Handled * 1e6,
                k.Repainted * 1e6);
}

int Presses(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--presses") == 0) return std::max(20, std::atoi(argv[i + 1]));
    return 20000;
}

} // namespace

int main(int argc, char* argv[]) {
    const int batches = Presses(argc, argv) / PressesPerBatch;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    host::InstallQtTranslation();

    Checker check;
    int boxesAsked = 0; // valid expressions need no box: any one asked is a fault
    host::SetMsgAnswerer([&](const host::MsgRequest& request) {
        ++boxesAsked;
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(request.Prompt));
        return host::MsgAnswer::No;
    });

    frmCalcSolver w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    w.Controls.GsEdit.Widget->setFocus();
    const bool historyMet = HistoryBench(check, w);

    const QString sevens(PressesPerBatch, u'7');
    const KeyFigures box = KeyBench(
        check, w.Controls.GsEdit.Widget, batches, [&] { w.Controls.GsEdit.SetText(QString()); },
        [&] { return w.Controls.GsEdit.Text() + u'|' + w.Vars.Expression; }, sevens + u'|' + sevens,
        "formula box | Expression after ten 7s");

    w.menuBar()->findChild<QAction*>(QStringLiteral("kx"))->trigger();
    w.Controls.KxEdit.Widget->setFocus();
    const KeyFigures display = KeyBench(
        check, w.Controls.KxEdit.Widget, batches, [&] { w.CEBtn_Click(); },
        [&] { return w.Controls.KxEdit.Value() + u'|' + w.Vars.Expression; },
        sevens + u'|' + sevens, "display | Expression after ten 7s");

    check.Equal(boxesAsked, 0, "message boxes asked");
    if (!check.Ok()) return 1;
    std::printf("Key press \"7\", press and release events, median of %d presses each\n",
                batches / 2 * PressesPerBatch);
    PrintKeys("formula box (GsEdit, formula mode)", box);
    PrintKeys("display (KxEdit, scientific mode)", display);
    return historyMet ? 0 : 1;
}
