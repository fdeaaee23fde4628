// SPDX-License-Identifier: MIT
// The history grid's one-time set-up over QTableWidget: font, columns, colours and the
// fixed behaviour. Which font, columns and colours is InitGrid's choice, not made here.
#include "HostControls.h"

#include "GridRoles.h"

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QTableWidget>

namespace host {
namespace {

// QTableView asks its style for the colour of its grid lines.
class GridLineStyle : public QProxyStyle {
public:
    // The base style is created from the style name passed in, and the colour is stored for the
    // one hint this proxy answers.
    GridLineStyle(const QString& base, QColor colour) : QProxyStyle(base), lines(colour) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The hint travels as an int, so the colour goes out as its packed ARGB value, alpha
        // included.
        if (hint == SH_Table_GridLineColor) return static_cast<int>(lines.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QColor lines;
};

} // namespace

void Grid::SetFont(const QFont& font) {
    Widget->setFont(font);
}

// Alignment of a data cell is worked out from its column's header when AddItem or SetTextMatrix
// writes it, so columns must be set before any rows are added; cells already present are not
// realigned when a column turns centred.
void Grid::SetColumns(std::span<const GridColumn> columns) {
    Widget->setColumnCount(int(columns.size()));
    for (int col = 0; col < int(columns.size()); ++col) {
        const GridColumn& column = columns[std::size_t(col)];
        auto* header = new QTableWidgetItem(column.Header);
        header->setTextAlignment(Qt::AlignCenter);
        header->setData(gridroles::Key, column.Key);
        header->setData(gridroles::Alignment,
                        column.Centred ? gridroles::Centred : gridroles::General);
        Widget->setHorizontalHeaderItem(col, header);
        Widget->setColumnWidth(col, TwipsToPixels(column.Width));
    }
}

void Grid::SetColours(const GridColours& colours) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Highlight, colours.SelectedBack);
    palette.setColor(QPalette::HighlightedText, colours.SelectedText);
    palette.setColor(QPalette::Base, colours.EmptyArea);
    palette.setColor(QPalette::AlternateBase, colours.AlternateRows);
    Widget->setPalette(palette);
    // Built from the application style's name, so the grid looks like every other control except
    // for its line colour; parented to the widget, so it is deleted with it.
    auto* style = new GridLineStyle(QApplication::style()->name(), colours.GridLines);
    style->setParent(Widget);
    Widget->setStyle(style);
}

void Grid::SetBehaviour() {
    auto& table = *Widget;
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setAlternatingRowColors(true);
    // Tab moves on to the next control; the other settings keep the grid read-only, with one whole
    // row selected at a time.
    table.setTabKeyNavigation(false); // Tab moves on to the next control
    table.setWordWrap(false);
    table.setSortingEnabled(false);
    table.setCornerButtonEnabled(false);
    table.setShowGrid(true);

    auto* rows = table.verticalHeader();
    // The grid's own 1-based numbering comes from Grid, not from this header, which stays hidden.
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The height comes from the font the table has now, so SetFont must run first: a font 16
    // pixels high gives rows of 20 pixels.
    const int rowHeight = table.fontMetrics().height() + 4;
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);

    auto* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // With sorting off and a header that takes no clicks, rows stay in the order AddItem appended
    // them, which the row numbers of Grid rely on.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
}

} // namespace host
