// SPDX-License-Identifier: MIT
// The stored design of the window as data: every control with its kind, container, place,
// size, caption and colours, the window's own settings, the menu, the tab order and the
// history grid's columns. Positions and sizes are in twips. Builds nothing itself.
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace design {

enum class Kind { TextBox, FlatEdit, PushButton, GroupBox, Grid };

// How a control colours its caption.
enum class Colours {
    System,      // system button text on the system button face
    RedCaption,  // red (255, 0, 0) caption on the system button face
    DisplayText, // system button text on the system window (edit) background
};

struct Control {
    std::u16string_view Name; // design name; the elements of a control array share it
    int Index;                // element index, or -1 outside a control array
    Kind ControlKind;
    std::u16string_view Container; // empty: the window's client area
    int Left, Top, Width, Height;
    std::u16string_view Caption;
    Colours Colour;
};

struct WindowSettings {
    std::u16string_view Caption;
    int ClientWidth;
};

struct MenuItem {
    std::u16string_view Name;
    std::u16string_view Caption; // "&" marks the access key
};

struct TabStop {
    std::u16string_view Name;
    int Index;
};

// Names a screen reader gives the controls that show no caption of their own.
struct AccessibleName {
    std::u16string_view Name;
    std::u16string_view Accessible;
};

enum class Align { Centre, General }; // general: text to the left, numbers to the right

struct Column {
    std::u16string_view Key;
    std::u16string_view Header;
    int Width;
    Align CellAlign;
};

const WindowSettings& Window();
std::span<const Control> Controls(); // in the order of creation, containers first
std::span<const MenuItem> Menu();
std::span<const TabStop> TabOrder(); // group boxes included, though they take no focus
std::span<const AccessibleName> AccessibleNames();
std::span<const Column> HistoryColumns();

// "GsEdit", or "PushButton2_10" for an element of a control array.
QString ObjectName(std::u16string_view name, int index);
QString ObjectName(const Control& control);

QString Text(std::u16string_view text);

} // namespace design
