// SPDX-License-Identifier: MIT
// Key codes of Qt key events, as the window's handlers expect them.
#include "HostKeys.h"

#include "KeyCodes.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace host::keys {
namespace {

// VirtualKey's answer for any key found in no table; not 0, as the header promises.
constexpr std::int16_t noCode = 255;

// Named keys; Return and Enter both read vkey::Enter, Tab and Backtab 9.
constexpr auto namedKeys = std::to_array<std::pair<int, std::int16_t>>({
    {Qt::Key_Backspace, vkey::Backspace},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, vkey::Enter},
    {Qt::Key_Enter, vkey::Enter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, vkey::Delete},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
});

// Keys that type punctuation: the key's code on a US keyboard (shifted symbols read as
// the key that carries them). "." is 190, so it can never be taken for Delete (46).
constexpr auto punctuationKeys = std::to_array<std::pair<int, std::int16_t>>({
    {Qt::Key_Exclam, '1'},      {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},   {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},  {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
});

// The keypad's own codes: digits 96-105, then * + (separator) - . /.
std::optional<std::int16_t> KeypadKey(int key) {
    // Keypad digits follow in order: Key_0 gives 96, Key_5 101, Key_9 105; 108 is never returned.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::int16_t(96 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    // A keypad that types a comma for its decimal key reads as the same key as the dot.
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return std::nullopt;
    }
}

// A linear scan that returns the first entry for the key; each Qt key appears at most once in each
// table.
template <std::size_t N>
std::optional<std::int16_t> Lookup(const std::array<std::pair<int, std::int16_t>, N>& table,
                                   int key) {
    for (const auto& [qtKey, code] : table)
        if (qtKey == key) return code;
    return std::nullopt;
}

} // namespace

std::int16_t VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    // The keypad goes first, so keypad 5 reads 101 rather than 53; other keypad keys, such as its
    // Enter, fall through to the general tables.
    if (event.modifiers() & Qt::KeypadModifier)
        if (auto code = KeypadKey(key)) return *code;
    // Qt's codes for A-Z and 0-9 are their ASCII values, so they pass straight through. F1 gives
    // 112, F12 123, F24 135.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::int16_t(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::int16_t(112 + (key - Qt::Key_F1));
    if (auto code = Lookup(namedKeys, key)) return *code;
    if (auto code = Lookup(punctuationKeys, key)) return *code;
    return noCode;
}

std::int16_t ShiftState(const QKeyEvent& event) {
    const auto mods = event.modifiers();
    // The bits add up: Ctrl+Shift gives 3, Shift+Alt gives 5.
    return std::int16_t(((mods & Qt::ShiftModifier) ? 1 : 0) |
                        ((mods & Qt::ControlModifier) ? 2 : 0) |
                        ((mods & Qt::AltModifier) ? 4 : 0));
}

bool IsAltChord(const QKeyEvent& event) {
    const auto mods = event.modifiers();
    // Ctrl+Alt together is not an Alt chord here, so CharacterCode treats it as a Ctrl chord.
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

// Keys other than Return and Enter leave the noted release untouched.
bool EnterRepeats::IsRepeat(const QKeyEvent& event) {
    const int key = event.key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (event.type() == QEvent::KeyRelease) {
        releasedKey = key;
        releasedAt = event.timestamp();
        return false;
    }
    // A press that matches a release needs the same key as well: released Return at 5000 and
    // pressed Return at 5000 is a repeat, pressed at 5030 it is a new stroke, and Enter pressed at
    // 5000 is one too.
    return event.isAutoRepeat() ||
           (releasedAt != 0 && key == releasedKey && event.timestamp() == releasedAt);
}

bool MovesFocus(const QKeyEvent& event) {
    // Qt reports Shift+Tab as Backtab, so Shift needs no check; Ctrl+Tab and Alt+Tab reach the
    // handlers.
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

std::optional<std::int16_t> CharacterCode(const QKeyEvent& event) {
    const int key = event.key();
    // These keys are settled before any modifier check, so Alt+Escape or Ctrl+Backspace still give
    // their codes.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return charcode::Enter;
    case Qt::Key_Backspace:
        return charcode::Backspace;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return std::nullopt; // X11 reports DEL as its text
    default:
        break;
    }
    if (IsAltChord(event)) return std::nullopt;
    if (event.modifiers() & Qt::ControlModifier) {
        // Ctrl+A gives 1, Ctrl+Z 26; Ctrl with a digit or punctuation types nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::int16_t(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    // Only the first unit counts: text of several characters gives its first, and a character
    // outside the BMP gives its high surrogate.
    const char16_t unit = text.front().unicode();
    // Control characters such as Tab's own text (9) and DEL type nothing.
    if (unit < 0x20 || unit == 0x7f) return std::nullopt;
    // Units above 0x7FFF come out negative, the same 16 bits read as signed: U+8000 gives -32768.
    return static_cast<std::int16_t>(unit);
}

} // namespace host::keys
