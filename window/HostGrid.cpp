// SPDX-License-Identifier: MIT
// The history grid over QTableWidget: row 0 is the header, data rows count from 1, columns
// are found by the keys SetColumns stores in the header items. Holds no history of its own.
#include "HostBuild.h"

#include "GridRoles.h"
#include "HostMenus.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>

namespace host {
namespace {

// A tooltip line holds at most this many average characters, and never more than half the
// screen's width: a long expression shows as a block of lines, not one line past the edges.
constexpr int TipColumns = 60;

bool BreaksAfter(QChar c) {
    return c == u' ' || c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^' ||
           c == u')' || c == u'=';
}

// The text in lines that fit the tooltip's width, broken after a blank or an operator where
// one lies in the second half of the line, anywhere else (never inside a surrogate pair).
QString WrapForTip(const QString& text, const QWidget& over) {
    const QFontMetrics metrics(QToolTip::font());
    int width = metrics.averageCharWidth() * TipColumns;
    if (const QScreen* screen = over.screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    QString wrapped;
    QString line;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'\n') { // a line break of the text's own starts a new line
            wrapped += line + u'\n';
            line.clear();
            ++i;
            continue;
        }
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, n);
        i += n;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            qsizetype cut = line.size();
            while (cut > line.size() / 2 && !BreaksAfter(line.at(cut - 1)))
                --cut;
            if (cut <= line.size() / 2) cut = line.size();
            wrapped += line.left(cut) + u'\n';
            line.remove(0, cut);
        }
        line += piece;
    }
    return wrapped + line;
}

class GridWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    Notification DblClick;
    RowMenu ContextMenu;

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

    // A right-click on a row is about that row (the press has made it current too); below
    // the rows, or from the keyboard, about the current row.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!ContextMenu) return event->ignore();
        const QModelIndex at =
            event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : QModelIndex();
        const int row = (at.isValid() ? at.row() : currentRow()) + 1;
        menus::PopUp(*this, ContextMenu(row), event->globalPos());
    }

    // Only a cell that cuts its text short has a tooltip: its whole text, wrapped.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && CutsShort(index)) {
            QToolTip::showText(help->globalPos(), WrapForTip(index.data().toString(), *this),
                               viewport(), visualRect(index));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

private:
    // The delegate elides exactly the text wider than the cell less its margins, which is
    // the text whose size hint is wider than the cell.
    bool CutsShort(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        return itemDelegateForIndex(index)->sizeHint(option, index).width() > option.rect.width();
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

QTableWidget* NewGridWidget(QWidget* parent, Notification dblClick, RowMenu contextMenu) {
    auto* grid = new GridWidget(parent);
    grid->DblClick = std::move(dblClick);
    grid->ContextMenu = std::move(contextMenu);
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
