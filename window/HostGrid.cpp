// SPDX-License-Identifier: MIT
// The history grid over QTableWidget: row 0 is the header, data rows count from 1, columns
// are found by the keys SetColumns stores in the header items. Holds no history of its own.
#include "HostBuild.h"

#include "GridRoles.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

namespace host {
namespace {

class GridWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    Notification DblClick;

protected:
    // The grid handles the second press first (it may move the current row), then reports.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QTableWidget::mouseDoubleClickEvent(event);
        if (DblClick) DblClick();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == horizontalHeader()->viewport() &&
            event->type() == QEvent::MouseButtonDblClick && DblClick)
            DblClick();
        return QTableWidget::eventFilter(watched, event);
    }
};

bool IsNumberText(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

Qt::Alignment CellAlignment(const QTableWidgetItem* header, const QString& text) {
    if (header && header->data(gridroles::Alignment).toInt() == gridroles::Centred)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (IsNumberText(text) ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

QTableWidget* NewGridWidget(QWidget* parent, Notification dblClick) {
    auto* grid = new GridWidget(parent);
    grid->DblClick = std::move(dblClick);
    grid->horizontalHeader()->viewport()->installEventFilter(grid);
    return grid;
}

bool Grid::Visible() const {
    return Widget->isVisibleTo(Widget->parentWidget());
}

void Grid::SetVisible(bool visible) {
    Widget->setVisible(visible);
}

void Grid::SetTop(float twips) {
    Widget->move(Widget->x(), TwipsToPixels(twips));
}

int Grid::Rows() const {
    return Widget->rowCount() + 1;
}

int Grid::Row() const {
    return Widget->currentRow() + 1;
}

void Grid::SetRow(int row) {
    Widget->setCurrentCell(row - 1, std::max(0, Widget->currentColumn()));
}

void Grid::AddItem(const QString& text) {
    const int row = Widget->rowCount();
    Widget->insertRow(row);
    for (int col = 0; col < Widget->columnCount(); ++col) {
        auto* item = new QTableWidgetItem(col == 0 ? text : QString());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(CellAlignment(Widget->horizontalHeaderItem(col), item->text()));
        Widget->setItem(row, col, item);
    }
}

int Grid::ColIndex(const QString& key) const {
    for (int col = 0; col < Widget->columnCount(); ++col) {
        const auto* header = Widget->horizontalHeaderItem(col);
        if (header && header->data(gridroles::Key).toString() == key) return col;
    }
    return -1;
}

QString Grid::TextMatrix(int row, int col) const {
    const auto* item = row == 0 ? Widget->horizontalHeaderItem(col) : Widget->item(row - 1, col);
    return item ? item->text() : QString();
}

void Grid::SetTextMatrix(int row, int col, const QString& text) {
    if (row == 0) {
        Widget->horizontalHeaderItem(col)->setText(text);
        return;
    }
    auto* item = Widget->item(row - 1, col);
    item->setText(text);
    item->setTextAlignment(CellAlignment(Widget->horizontalHeaderItem(col), text));
}

void Grid::ShowCell(int row, int col) {
    if (row == 0) return; // the header row is always in view
    Widget->scrollToItem(Widget->item(row - 1, col), QAbstractItemView::EnsureVisible);
}

} // namespace host
