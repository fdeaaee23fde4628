// SPDX-License-Identifier: MIT
// The history grid: its set-up, appending rows, recalling a row with a double-click,
// copying from its menu, and the whole text of a cell that cuts it short.
#include "UiTest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <limits>

namespace {

using History = UiTest;

// What Calculate does around the append: the expression and the shown result.
void Append(frmCalcSolver& w, const QString& expression, const QString& shown) {
    // Both values are set before AppendHistoryRow runs, because the new row is expected to hold
    // exactly this expression and this shown result.
    w.Vars.Expression = expression;
    w.Controls.KxEdit.SetValue(shown);
    w.AppendHistoryRow();
}

// Grid row 0 is the header, so calculation rows start at 1, and each row's columns hold the
// number, the expression and the result.
QStringList RowTexts(const host::Grid& grid, int row) {
    return {grid.TextMatrix(row, 0), grid.TextMatrix(row, 1), grid.TextMatrix(row, 2)};
}

QPoint CellCentre(QTableWidget* table, int row, int col) {
    // Converts the grid's row, counted with the header as row 0, into the table model's 0-based
    // row: grid row 2 is model row 1.
    return table->visualRect(table->model()->index(row - 1, col)).center();
}

TEST_F(History, GridIsSetUpWithItsColumnsAndColours) {
    const auto& grid = W().Controls.JsTable;
    QTableWidget* table = grid.Widget;
    // TextMatrix row 0 reads the header captions.
    EXPECT_EQ(RowTexts(grid, 0), (QStringList{"编号", "计算式", "结果"}));
    EXPECT_EQ(grid.ColIndex("id"), 0);
    EXPECT_EQ(grid.ColIndex("jss"), 1);
    EXPECT_EQ(grid.ColIndex("jg"), 2);
    // An unknown column key gives -1 rather than a column index.
    EXPECT_EQ(grid.ColIndex("nothing"), -1);
    EXPECT_EQ(table->columnWidth(0), 46);
    EXPECT_EQ(table->columnWidth(1), 311);
    EXPECT_EQ(table->columnWidth(2), 117);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(table->horizontalHeaderItem(col)->textAlignment(), int(Qt::AlignCenter));

    const QPalette p = table->palette();
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(255, 255, 192));
    EXPECT_EQ(p.color(QPalette::HighlightedText), QColor(0, 0, 0));
    EXPECT_EQ(p.color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(p.color(QPalette::AlternateBase), QColor(242, 249, 255));
    EXPECT_TRUE(table->alternatingRowColors());
    QStyleOptionViewItem option;
    // The style returns the grid line colour as an int that holds a QRgb, so the alpha is kept
    // through fromRgba before comparing.
    EXPECT_EQ(QColor::fromRgba(
                  QRgb(table->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table))),
              QColor(140, 189, 235));
    EXPECT_TRUE(table->showGrid());
    // No vertical header, since the first column carries the numbering.
    EXPECT_FALSE(table->verticalHeader()->isVisible());
}

TEST_F(History, RowsAreNumberedFromOneAndTheNewestIsCurrent) {
    auto& grid = W().Controls.JsTable;
    Append(W(), "1+2", "3");
    EXPECT_EQ(W().Vars.HistoryCount, 1);
    // Rows() counts the header too, so one calculation gives 2.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(RowTexts(grid, 1), (QStringList{"1", "1+2", "3"}));
    EXPECT_EQ(grid.Row(), 1);

    Append(W(), "1-1.25", "-0.25");
    Append(W(), "1/2", "0.5");
    EXPECT_EQ(W().Vars.HistoryCount, 3);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(RowTexts(grid, 2), (QStringList{"2", "1-1.25", "-0.25"}));
    EXPECT_EQ(RowTexts(grid, 3), (QStringList{"3", "1/2", "0.5"}));
    EXPECT_EQ(grid.Row(), 3);
    // isRowSelected takes the model row, so model row 2 is grid row 3, the newest.
    EXPECT_TRUE(grid.Widget->selectionModel()->isRowSelected(2, {})) << "the new row is selected";
}

TEST_F(History, CellsAlignAsTheirColumnsSay) {
    Append(W(), "1+2", "3");
    Append(W(), "12", "1E+15");
    const QTableWidget* table = W().Controls.JsTable.Widget;
    const auto align = [&](int row, int col) {
        // Only the horizontal part of the alignment is kept, so any vertical flags do not affect
        // the comparison.
        return Qt::Alignment(table->item(row - 1, col)->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(1, 0), Qt::AlignHCenter) << "numbers are centred";
    EXPECT_EQ(align(1, 1), Qt::AlignLeft) << "an expression is text";
    EXPECT_EQ(align(1, 2), Qt::AlignRight) << "a result is a number";
    // The same column can align either way: "12" reads as a number and is right-aligned, while
    // "1+2" in that column is left-aligned.
    EXPECT_EQ(align(2, 1), Qt::AlignRight) << "an expression that is a number";
    EXPECT_EQ(align(2, 2), Qt::AlignRight);
}

TEST_F(History, NewRowIsScrolledIntoView) {
    // Forty rows are more than the 144-pixel-high grid can show at once, so the view has to
    // scroll.
    for (int i = 1; i <= 40; ++i)
        Append(W(), QString::number(i), QString::number(i));
    QTableWidget* table = W().Controls.JsTable.Widget;
    // Model row 39 is the 40th calculation.
    const QRect last = table->visualRect(table->model()->index(39, 1));
    EXPECT_TRUE(table->viewport()->rect().contains(last));
    EXPECT_FALSE(
        table->viewport()->rect().intersects(table->visualRect(table->model()->index(0, 1))))
        << "the first row has scrolled away";
}

TEST_F(History, RowsAndNumberingSurviveModeSwitches) {
    for (const char* e : {"1", "2", "3"})
        Append(W(), e, e);
    // Switching to scientific and back keeps the rows, and the next calculation goes on from 4
    // rather than starting again at 1.
    W().kx_Click();
    EXPECT_EQ(W().Controls.JsTable.Rows(), 4);
    W().gs_Click();
    Append(W(), "4", "4");
    EXPECT_EQ(RowTexts(W().Controls.JsTable, 4), (QStringList{"4", "4", "4"}));
    EXPECT_EQ(RowTexts(W().Controls.JsTable, 1), (QStringList{"1", "1", "1"}));
}

TEST_F(History, DoubleClickOnARowRecallsItsExpressionAndResult) {
    Append(W(), "1+2", "3");
    Append(W(), "1-1.25", "-0.25");
    Append(W(), "10^15", "1E+15");
    auto& v = W().Vars;
    // Both flags are set beforehand so that a recall which cleared them would show up below.
    v.LastStatus = true;
    v.ResultShown = true;
    QTableWidget* table = W().Controls.JsTable.Widget;

    // The click lands on the result cell of grid row 2; every cell of a row recalls that whole
    // row.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 2, 2));
    EXPECT_EQ(W().Controls.GsEdit.Text(), "1-1.25");
    // Expression changes only through the formula box's change handler, so this shows the text was
    // set through the box.
    EXPECT_EQ(v.Expression, "1-1.25") << "the box's change handler ran";
    EXPECT_EQ(W().Controls.KxEdit.Value(), "-0.25");
    // LastResult is read back from the shown text -0.25.
    EXPECT_EQ(v.LastResult, -0.25);
    EXPECT_TRUE(v.LastStatus);
    EXPECT_TRUE(v.ResultShown);
    // A recall neither adds rows nor changes existing ones.
    EXPECT_EQ(v.HistoryCount, 3);
    EXPECT_EQ(W().Controls.JsTable.Rows(), 4);
    EXPECT_EQ(RowTexts(W().Controls.JsTable, 2), (QStringList{"2", "1-1.25", "-0.25"}));

    // Typing edits the recalled formula at once.
    EXPECT_EQ(QApplication::focusWidget(), W().Controls.GsEdit.Widget);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+1"));
    EXPECT_EQ(W().Controls.GsEdit.Text(), "1-1.25+1");
}

TEST_F(History, DoubleClickOutsideTheRowsRecallsTheCurrentRow) {
    Append(W(), "1/2", "0.5");
    Append(W(), "10^15", "1E+15");
    QTableWidget* table = W().Controls.JsTable.Widget;
    // Five pixels above the bottom of the viewport, which lies below both rows in a grid 144
    // pixels high.
    const QPoint below(table->viewport()->width() / 2, table->viewport()->height() - 5);
    // Guards the premise: the point must hit no cell, or the test would recall a row directly.
    ASSERT_FALSE(table->indexAt(below).isValid());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(W().Controls.GsEdit.Text(), "10^15");
    EXPECT_EQ(W().Controls.KxEdit.Value(), "1E+15");
    EXPECT_EQ(W().Vars.LastResult, 1e15);

    // A single click on row 1 only makes it current; the later double-click below the rows then
    // recalls it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(W().Controls.GsEdit.Text(), "1/2") << "a click made row 1 current";
    EXPECT_EQ(W().Vars.LastResult, 0.5);

    // The box is cleared first so that the header double-click's recall can be seen.
    W().Controls.GsEdit.SetText(QString());
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                       QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(W().Controls.GsEdit.Text(), "1/2") << "the header is part of the grid";
}

TEST_F(History, DoubleClickOnAnEmptyGridChangesNothing) {
    W().Controls.GsEdit.SetText("7*");
    W().Vars.LastResult = 4;
    QTableWidget* table = W().Controls.JsTable.Widget;
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->viewport()->rect().center());
    EXPECT_EQ(W().Controls.GsEdit.Text(), "7*");
    // The display keeps "0", and the formula box and LastResult keep their earlier values when
    // there is no row to recall.
    EXPECT_EQ(W().Controls.KxEdit.Value(), "0");
    EXPECT_EQ(W().Vars.LastResult, 4);
}

// The leading-number value of the recalled text, for the texts results are shown in.
TEST_F(History, RecallReadsTheShownResultBack) {
    const std::pair<const char*, double> cases[] = {
        {"3", 3},        {"0.5", 0.5},         {"-0.25", -0.25},
        {"1E+15", 1e15}, {"1.5E-07", 1.5e-07}, {"0.333333333333333", 0.333333333333333},
        {"1.8E+308", 0}, // beyond the double range: nothing usable to recall
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        Append(W(), "x", text);
        // After each Append the newest row is the current one, so this recalls the case just
        // added.
        W().JsTable_DblClick();
        EXPECT_EQ(W().Controls.KxEdit.Value(), text);
        EXPECT_EQ(W().Vars.LastResult, value);
    }
}

TEST_F(History, ClickSelectsTheWholeRowAndNothingEditsACell) {
    Append(W(), "1+2", "3");
    Append(W(), "2+2", "4");
    QTableWidget* table = W().Controls.JsTable.Widget;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 2));
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, {}));

    // Double-click, F2 and typing are all tried, and none of them may open a cell editor; the
    // double-click recalls the row instead.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 1));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, "9");
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr) << "no cell editor was opened";
    EXPECT_EQ(RowTexts(W().Controls.JsTable, 1), (QStringList{"1", "1+2", "3"}));
}

// Item captions that the menus must show, compared exactly.
const QString CopyExpression = QStringLiteral("复制计算式");
const QString CopyResult = QStringLiteral("复制结果");
const QString CopyRow = QStringLiteral("复制整行");

// Each item copies its part of the row right-clicked, which also becomes the current row;
// nothing is recalled or changed.
TEST_F(History, RightClickOnARowCopiesItsExpressionResultOrBoth) {
    Append(W(), "1+2", "3");
    Append(W(), "1-1.25", "-0.25");
    Append(W(), "10^15", "1E+15");
    W().Controls.GsEdit.SetText("7*");
    QTableWidget* table = W().Controls.JsTable.Widget;
    const std::pair<QString, QString> cases[] = {
        {CopyExpression, "1-1.25"}, {CopyResult, "-0.25"}, {CopyRow, "1-1.25 = -0.25"}};
    for (const auto& [item, copied] : cases) {
        SCOPED_TRACE(item.toStdString());
        // The clipboard is primed before each item, so an item that copies nothing cannot pass on
        // the previous item's text.
        QApplication::clipboard()->setText("keep");
        // The click is on the number column, yet the menu acts on the whole of row 2.
        QMenu* menu = RightClick(table->viewport(), CellCentre(table, 2, 0));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(ItemTexts(*menu), (QStringList{CopyExpression, CopyResult, CopyRow}));
        // The right-click makes row 2 current before any item is chosen.
        EXPECT_EQ(W().Controls.JsTable.Row(), 2);
        Choose(*menu, item);
        EXPECT_EQ(QApplication::clipboard()->text(), copied);
    }
    EXPECT_EQ(W().Controls.GsEdit.Text(), "7*");
    EXPECT_EQ(W().Controls.KxEdit.Value(), "1E+15");
    EXPECT_EQ(RowTexts(W().Controls.JsTable, 2), (QStringList{"2", "1-1.25", "-0.25"}));
}

// Below the rows and from the menu key the menu is about the current row.
TEST_F(History, MenuAwayFromTheRowsCopiesTheCurrentRow) {
    Append(W(), "1/2", "0.5");
    Append(W(), "2^10", "1024");
    QTableWidget* table = W().Controls.JsTable.Widget;
    // A click on row 1 makes it current, so the menu below the rows copies row 1, not the newest
    // row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 1));

    const QPoint below(table->viewport()->width() / 2, table->viewport()->height() - 5);
    ASSERT_FALSE(table->indexAt(below).isValid());
    QMenu* menu = RightClick(table->viewport(), below);
    ASSERT_NE(menu, nullptr);
    Choose(*menu, CopyRow);
    EXPECT_EQ(QApplication::clipboard()->text(), "1/2 = 0.5");

    // The menu key has no position, so it acts on the current row, which SetRow makes row 2 here.
    W().Controls.JsTable.SetRow(2);
    menu = MenuKey(table);
    ASSERT_NE(menu, nullptr);
    Choose(*menu, CopyResult);
    EXPECT_EQ(QApplication::clipboard()->text(), "1024");
}

TEST_F(History, MenuOfAnEmptyGridCopiesNothing) {
    QApplication::clipboard()->setText("keep");
    QTableWidget* table = W().Controls.JsTable.Widget;
    QMenu* menu = RightClick(table->viewport(), table->viewport()->rect().center());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemTexts(*menu), (QStringList{CopyExpression, CopyResult, CopyRow}));
    // With no calculation rows all three items are shown but disabled.
    for (const QAction* action : menu->actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Closed without choosing, so the clipboard has to keep its text.
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), "keep");
}

// The tooltip a pointer resting on the cell asks for; empty when none is shown.
QString TooltipOf(QTableWidget* table, int row, int col) {
    QToolTip::hideText(); // a tip shown before fades out first
    // Waits until any earlier tip is gone, so isVisible below reflects only the event sent here.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint at = CellCentre(table, row, col);
    // A ToolTip help event with the cell centre in local and in global coordinates, as a resting
    // pointer produces it.
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A cell that cuts its text short shows it whole as its tooltip, and a screen reader reads
// the whole text as the cell's name; a cell that shows all of it has no tooltip.
TEST_F(History, CutCellShowsItsWholeText) {
    QString expression;
    // "1+2+...+60" is far wider than the 311-pixel expression column.
    for (int i = 1; i <= 60; ++i)
        expression += QString::number(i) + u'+';
    expression.chop(1);
    const QString result = QStringLiteral("-8.23515360433412E-305");
    Append(W(), expression, result);
    Append(W(), "1+2", "3");
    QTableWidget* table = W().Controls.JsTable.Widget;

    // Line breaks are removed before comparing, since a tip may be wrapped.
    EXPECT_EQ(TooltipOf(table, 1, 1).remove(u'\n'), expression);
    EXPECT_EQ(TooltipOf(table, 2, 1), "");
    EXPECT_EQ(TooltipOf(table, 2, 2), "");
    // The number column fits its text, so there is no tip.
    EXPECT_EQ(TooltipOf(table, 1, 0), "");
    // The result column is narrower: the longest result text is cut there.
    ASSERT_GT(table->fontMetrics().horizontalAdvance(result), table->columnWidth(2));
    EXPECT_EQ(TooltipOf(table, 1, 2), result);

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    // cellAt takes 0-based model rows, so row 0 is grid row 1, the long one.
    EXPECT_EQ(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), expression);
    EXPECT_EQ(grid->tableInterface()->cellAt(0, 2)->text(QAccessible::Name), result);
}

// A tooltip for a long cell is a block of lines, each broken after an operator, that stays
// inside the screen; the lines hold the whole text.
TEST_F(History, LongTooltipWrapsInsideTheScreen) {
    QString expression;
    for (int i = 1; i <= 3000; ++i)
        expression += QString::number(i) + u'+';
    expression.chop(1);
    // The sum 1+2+...+3000 is 3000 * 3001 / 2 = 4501500.
    Append(W(), expression, "4501500");
    QTableWidget* table = W().Controls.JsTable.Widget;

    const QStringList lines = TooltipOf(table, 1, 1).split(u'\n');
    ASSERT_GT(lines.size(), 100);
    // Joining the lines with no separator gives back the expression, so the wrapping only inserts
    // newlines and drops no characters.
    EXPECT_EQ(lines.join(QString()), expression);
    const QFontMetrics metrics(QToolTip::font());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Each line is at most 60 average character widths of the tooltip font.
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), 60 * metrics.averageCharWidth());
        if (i + 1 < lines.size()) {
            // Every line but the last ends with '+', so breaks fall only after an operator.
            EXPECT_TRUE(lines[i].endsWith(u'+'));
        }
    }
    const QWidget* tip = nullptr;
    // The tip is taken to be a visible top-level QLabel; if several match, the last one found is
    // used.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QLabel") && widget->isVisible()) tip = widget;
    ASSERT_NE(tip, nullptr);
    EXPECT_LE(tip->width(), table->screen()->availableGeometry().width());
}

// The row number is 16-bit: every row up to 32767 is numbered and kept, and the next
// calculation gets none. How fast the rows fill is measured by the window benchmark.
TEST_F(History, ThirtyTwoThousandSevenHundredSixtyEighthCalculationGetsNoRow) {
    // 32767, the largest value of a signed 16-bit number.
    constexpr int last = std::numeric_limits<std::int16_t>::max();
    auto& grid = W().Controls.JsTable;
    for (int i = 1; i <= last; ++i) {
        Append(W(), "1+1", QString::number(i));
        // ASSERT stops at the first wrong row instead of reporting up to 32767 failures.
        ASSERT_EQ(grid.Row(), i) << "the newest row is the current one";
    }
    ASSERT_EQ(W().Vars.HistoryCount, last);
    // 32767 calculation rows plus the header give 32768.
    ASSERT_EQ(grid.Rows(), last + 1);
    for (int row = 1; row <= last; ++row) {
        const QString n = QString::number(row);
        ASSERT_EQ(RowTexts(grid, row), (QStringList{n, "1+1", n}));
    }

    // The 32768th calculation: the count stays at 32767, and no row is added or overwritten.
    Append(W(), "6*7", "42");
    EXPECT_EQ(W().Vars.HistoryCount, last);
    EXPECT_EQ(grid.Rows(), last + 1);
    EXPECT_EQ(RowTexts(grid, last), (QStringList{"32767", "1+1", "32767"}));
    EXPECT_EQ(W().Controls.KxEdit.Value(), "42") << "the result itself is still shown";

    // The current row is still 32767, so the recall brings back its expression, 1+1.
    W().JsTable_DblClick();
    EXPECT_EQ(W().Controls.GsEdit.Text(), "1+1") << "the window keeps working";
}

} // namespace
