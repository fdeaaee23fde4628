// SPDX-License-Identifier: MIT
// Sets up the history grid once, before the window first enters formula mode: its columns
// from the stored design, its colours and its font.
#include "InitGrid.h"

#include "Design.h"

#include <vector>

namespace modMinorParsing {
namespace {

const host::GridColours colours{
    .SelectedBack = {255, 255, 192},
    .SelectedText = {0, 0, 0},
    .EmptyArea = {255, 255, 255},
    .GridLines = {140, 189, 235},
    .AlternateRows = {242, 249, 255},
};

// 宋体 where it is installed, otherwise a CJK font that is.
QFont GridFont() {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

std::vector<host::GridColumn> Columns() {
    std::vector<host::GridColumn> columns;
    for (const auto& column : design::HistoryColumns())
        columns.push_back({design::Text(column.Key), design::Text(column.Header), column.Width,
                           column.CellAlign == design::Align::Centre});
    return columns;
}

} // namespace

void InitGrid(host::Grid& grid, std::int16_t) {
    grid.SetFont(GridFont());
    grid.SetColumns(Columns());
    grid.SetColours(colours);
    grid.SetBehaviour();
}

} // namespace modMinorParsing
