// SPDX-License-Identifier: MIT
// Making controls: each function makes the Qt widget behind one wrapper of HostControls.h
// inside the client area or a group box, named, placed and coloured as the caller says.
// Knows no stored design and no handler of the window: the window's builder passes them in.
// Qt's parent-child ownership keeps every widget as long as the window.
#pragma once

#include "HostControls.h"

#include <span>

class QTableWidget;
class QWidget;

namespace host {

// Any control, as the container of others and as a stop in the tab order.
struct AnyControl {
    QWidget* Widget = nullptr;
};

// How a control colours its caption.
enum class Colours {
    System,      // system button text on the system button face
    RedCaption,  // red (255, 0, 0) caption on the system button face
    DisplayText, // system button text on the system window (edit) background
};

struct Look {
    QString Name;                 // the object name
    int Left, Top, Width, Height; // twips, inside the container
    QString Caption;
    Colours Colour;
    QString AccessibleName; // empty: a screen reader reads the caption
};

TextBox NewTextBox(AnyControl container, const Look& look);   // multi-line, vertical scroll bar
FlatEdit NewFlatEdit(AnyControl container, const Look& look); // frameless, right-aligned
Button NewButton(AnyControl container, const Look& look);
GroupBox NewGroupBox(AnyControl container, const Look& look);
// `dblClick` runs on a double-click anywhere on the grid, also below the last row or on the
// header, after the grid has handled the click itself (it may move the current row). A
// right-click on the rows, or the menu key, shows the items `contextMenu` gives for a row:
// the one clicked, else the current row; 0 when there is none.
using RowMenu = std::function<MenuItems(int row)>;
Grid NewGrid(AnyControl container, const Look& look, Notification dblClick, RowMenu contextMenu);

AnyControl Any(const TextBox& control);
AnyControl Any(const FlatEdit& control);
AnyControl Any(const Button& control);
AnyControl Any(const GroupBox& control);
AnyControl Any(const Grid& control);

// Chains the focus through `order`, passing over controls that take no focus.
void SetTabOrder(std::span<const AnyControl> order);

// The grid widget behind NewGrid (HostGrid.cpp).
QTableWidget* NewGridWidget(QWidget* parent, Notification dblClick, RowMenu contextMenu);

} // namespace host
