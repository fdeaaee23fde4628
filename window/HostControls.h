// SPDX-License-Identifier: MIT
// The host-control layer, window/Host*: the only code that names Qt widget classes or
// QMessageBox. Thin wrappers with the operations the calculator's logic performs on its
// controls; they hold no calculator state and make no decision of the calculator's own.
// Positions and sizes are in twips (15 to a device-independent pixel). The controls are
// made in HostBuild.h, the main window in HostWindow.h.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace host {

// ---- message boxes ----------------------------------------------------------------------
enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Information };
enum class MsgAnswer { OK, Yes, No };

struct MsgRequest {
    QString Prompt;
    MsgButtons Buttons;
    MsgIcon Icon;
    QString Title;
};

// Answers a box instead of showing it; tests install one that records every request.
using MsgAnswerer = std::function<MsgAnswer(const MsgRequest&)>;

// Shows a modal box titled "Varnix提示" (or hands it to the installed answerer).
MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon);

// Installs an answerer; an empty one restores the real QMessageBox.
void SetMsgAnswerer(MsgAnswerer answerer);

// ---- controls ---------------------------------------------------------------------------
// Key codes are 16-bit and passed by reference: a handler that sets one to 0 discards the key.
// They are Windows-style virtual keys (letters as upper-case ASCII; the ones the handlers
// name are in KeyCodes.h); the shift state adds 1 for Shift, 2 for Ctrl and 4 for Alt.
using KeyDownHandler = std::function<void(std::int16_t& keyCode, std::int16_t shift)>;
using KeyUpHandler = KeyDownHandler;
using KeyPressHandler = std::function<void(std::int16_t& charCode)>;
using Notification = std::function<void()>;

// One item of a right-click menu; an item without an action is shown greyed out.
struct MenuItem {
    QString Caption;
    Notification Action;
};
using MenuItems = std::vector<MenuItem>;

// Puts the text on the clipboard, where other programs paste it from.
void CopyText(const QString& text);

int TwipsToPixels(double twips);

// The plain multi-line text box (GsEdit).
class TextBox {
public:
    QPlainTextEdit* Widget = nullptr;
    QString Text() const;
    void SetText(const QString& text); // raises the change notification before it returns
    bool Visible() const;              // the control's own flag, also before the window shows
    void SetVisible(bool visible);
    void SetFocus(); // typed keys go here, also when set before the window first shows

    void OnChange(Notification handler); // every change of the text, also while hidden
    // Key down for every key, then key press for a key that types a character; Tab and
    // Shift+Tab move the focus instead, and the repeats of a held Enter reach neither
    // (HostTextBoxEvents.cpp).
    void OnKeys(KeyDownHandler keyDown, KeyPressHandler keyPress);
    // The box's own right-click menu lists beside an item only the keys that work: a key
    // that types a character `accepted` refuses is left off. Its items act as they are.
    void OnMenuShortcuts(std::function<bool(std::int16_t charCode)> accepted);
    // No change notification after this: for a window torn down before its box.
    void StopNotifications();
};

// The flat edit box (KxEdit): the display. Its text changes only through SetValue; the
// calculator chooses the text (DisplayValue.h).
class FlatEdit {
public:
    QLineEdit* Widget = nullptr;
    QString Value() const;
    void SetValue(const QString& text); // shown unchanged
    void SetReadOnly(bool on);
    void SetEnabled(bool enabled);
    void SetFocus();  // typed keys go here
    void HideCaret(); // the display never shows a text caret

    // Focus in, key press for every character (the key is always swallowed; the repeats of
    // a held Enter reach no handler) and key up; nothing else may edit the display
    // (HostFlatEditEvents.cpp).
    void OnEvents(Notification gotFocus, KeyPressHandler keyPress, KeyUpHandler keyUp);
    // A right-click, or the menu key, shows the items `menu` gives at that moment.
    void OnContextMenu(std::function<MenuItems()> menu);
};

class GroupBox {
public:
    QGroupBox* Widget = nullptr;
    void SetTop(float twips);
    void SetVisible(bool visible);
};

class Button {
public:
    QPushButton* Widget = nullptr;
    void OnClick(Notification handler);
};

// A column of the grid: the key ColIndex finds it by, its header text, its width in twips,
// and whether its cells are centred (otherwise text to the left, numbers to the right).
struct GridColumn {
    QString Key;
    QString Header;
    int Width;
    bool Centred;
};

struct GridColours {
    QColor SelectedBack, SelectedText, EmptyArea, GridLines, AlternateRows;
};

// The history grid (JsTable). Row 0 is the fixed header row; data rows are 1-based.
// Its double-click and right-click handlers are given when it is made (HostBuild.h).
class Grid {
public:
    QTableWidget* Widget = nullptr;
    bool Visible() const;
    void SetVisible(bool visible);
    void SetTop(float twips);
    int Rows() const; // the header row included: an empty history reads 1
    int Row() const;  // the current row
    void SetRow(int row);
    void AddItem(const QString& text);      // a new row at the bottom; its first cell gets `text`
    int ColIndex(const QString& key) const; // "id", "jss", "jg"
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    void ShowCell(int row, int col); // scrolls the cell into view

    // The one-time set-up, in this order: the rows take their height from the font.
    void SetFont(const QFont& font);
    void SetColumns(std::span<const GridColumn> columns);
    void SetColours(const GridColours& colours);
    void SetBehaviour(); // whole rows selected, nothing edited, fixed sizes, no row headers
};

// Loads Qt's own Simplified Chinese translation, so standard buttons read 是(Y), 否(N), 确定.
void InstallQtTranslation();

} // namespace host
