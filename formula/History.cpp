// SPDX-License-Identifier: MIT
// The history table: one numbered row per successful formula-mode calculation, the recall
// of a row on a double-click, and copying a row from its right-click menu. Never removes a
// row.
#include "frmCalcSolver.h"

#include "Design.h"
#include "NumberText.h"

#include <cmath>
#include <limits>

namespace {

using design::HistoryColumn;

// Where the grid keeps a column, found by its key as the design names it.
int ColumnOf(const host::Grid& grid, HistoryColumn column) {
    return grid.ColIndex(design::ColumnKey(column));
}

} // namespace

void frmCalcSolver::AppendHistoryRow() {
    auto& v = Vars;
    auto& grid = Controls.JsTable;
    // The row number is 16-bit: from the 32768th calculation on, the result is still shown
    // but gets no row, and the rows already stored stay as they are.
    if (v.HistoryCount == std::numeric_limits<std::int16_t>::max()) return;
    v.HistoryCount = std::int16_t(v.HistoryCount + 1);
    grid.AddItem(QString());
    grid.SetTextMatrix(v.HistoryCount, ColumnOf(grid, HistoryColumn::Number),
                       QString::number(v.HistoryCount));
    grid.SetTextMatrix(v.HistoryCount, ColumnOf(grid, HistoryColumn::Expression), v.Expression);
    grid.SetTextMatrix(v.HistoryCount, ColumnOf(grid, HistoryColumn::Result),
                       Controls.KxEdit.Value());
    grid.SetRow(v.HistoryCount);
    grid.ShowCell(grid.Row(), 1);
}

// The notification carries no row: the grid's current row is the one recalled.
void frmCalcSolver::JsTable_DblClick() {
    auto& v = Vars;
    auto& c = Controls;
    auto& grid = c.JsTable;
    if (grid.Rows() == 1) return;
    const int row = grid.Row();
    c.GsEdit.SetText(grid.TextMatrix(row, ColumnOf(grid, HistoryColumn::Expression)));
    c.KxEdit.SetValue(grid.TextMatrix(row, ColumnOf(grid, HistoryColumn::Result)));
    const double value = modNumberText::LeadingNumberValue(c.KxEdit.Value().toStdU16String());
    // A text beyond the double range reads as an infinity, which no calculation could use.
    v.LastResult = std::isfinite(value) ? value : 0;
    c.GsEdit.SetFocus(); // the recalled expression is edited from the keyboard at once
}

// Copies the row's expression, its result, or both as one line; greyed out without a row.
host::MenuItems frmCalcSolver::JsTable_ContextMenu(int Row) {
    auto& grid = Controls.JsTable;
    const bool hasRow = Row >= 1;
    const auto copy = [hasRow](const QString& text) -> host::Notification {
        if (!hasRow) return {};
        return [text] { host::CopyText(text); };
    };
    const QString expression =
        hasRow ? grid.TextMatrix(Row, ColumnOf(grid, HistoryColumn::Expression)) : QString();
    const QString result =
        hasRow ? grid.TextMatrix(Row, ColumnOf(grid, HistoryColumn::Result)) : QString();
    return {{QStringLiteral("复制计算式"), copy(expression)},
            {QStringLiteral("复制结果"), copy(result)},
            {QStringLiteral("复制整行"), copy(expression + QStringLiteral(" = ") + result)}};
}
