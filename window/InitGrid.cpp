// SPDX-License-Identifier: MIT
// Sets up the history grid once, before the window first enters formula mode.
#include "InitGrid.h"

#include "Design.h"
#include "GridRoles.h"

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QTableWidget>

namespace modMinorParsing {
namespace {

const QColor selectedBack(255, 255, 192);
const QColor selectedText(0, 0, 0);
const QColor emptyArea(255, 255, 255);
const QColor gridLines(140, 189, 235);
const QColor alternateRows(242, 249, 255);

// QTableView asks its style for the colour of its grid lines.
class GridLineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Table_GridLineColor) return static_cast<int>(gridLines.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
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

void SetColumns(QTableWidget& table) {
    const auto columns = design::HistoryColumns();
    table.setColumnCount(int(columns.size()));
    for (int col = 0; col < int(columns.size()); ++col) {
        const auto& column = columns[std::size_t(col)];
        auto* header = new QTableWidgetItem(design::Text(column.Header));
        header->setTextAlignment(Qt::AlignCenter);
        header->setData(gridroles::Key, design::Text(column.Key));
        header->setData(gridroles::Alignment, column.CellAlign == design::Align::Centre
                                                  ? gridroles::Centred
                                                  : gridroles::General);
        table.setHorizontalHeaderItem(col, header);
        table.setColumnWidth(col, host::TwipsToPixels(column.Width));
    }
}

void SetColours(QTableWidget& table) {
    QPalette palette = table.palette();
    palette.setColor(QPalette::Highlight, selectedBack);
    palette.setColor(QPalette::HighlightedText, selectedText);
    palette.setColor(QPalette::Base, emptyArea);
    palette.setColor(QPalette::AlternateBase, alternateRows);
    table.setPalette(palette);
    auto* style = new GridLineStyle(QApplication::style()->name());
    style->setParent(&table);
    table.setStyle(style);
}

void SetBehaviour(QTableWidget& table) {
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setAlternatingRowColors(true);
    table.setTabKeyNavigation(false); // Tab moves on to the next control
    table.setWordWrap(false);
    table.setSortingEnabled(false);
    table.setCornerButtonEnabled(false);
    table.setShowGrid(true);

    auto* rows = table.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int rowHeight = table.fontMetrics().height() + 4;
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);

    auto* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
}

} // namespace

void InitGrid(host::Grid& grid, std::int16_t) {
    auto& table = *grid.Widget;
    table.setFont(GridFont());
    SetColumns(table);
    SetColours(table);
    SetBehaviour(table);
}

} // namespace modMinorParsing
