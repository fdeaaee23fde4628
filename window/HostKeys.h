// SPDX-License-Identifier: MIT
// Turns Qt key events into the codes the window's key handlers take: Windows-style virtual
// key codes, the shift state, and the character code a key types; and tells the repeats of
// a held Enter. Handles no event itself.
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace host::keys {

// Letters as upper-case ASCII, digits as ASCII, Enter 13, Backspace 8, Delete 46, arrows
// 37-40, keypad keys 96-111, punctuation as the US layout's OEM codes; 255 for a key
// without a code of its own. Never 0.
std::int16_t VirtualKey(const QKeyEvent& event);

// 1 Shift, 2 Ctrl, 4 Alt, added together.
std::int16_t ShiftState(const QKeyEvent& event);

// The character a key types: Ctrl+letter its control code (Ctrl+A 1 ... Ctrl+Z 26),
// Backspace 8, Enter 13 (with any modifiers), Escape 27, otherwise the first UTF-16 unit
// of the event's text. None for keys that type nothing (arrows, Delete, Alt chords).
std::optional<std::int16_t> CharacterCode(const QKeyEvent& event);

// Tab and Shift+Tab without Ctrl or Alt: they move the focus and reach no handler.
bool MovesFocus(const QKeyEvent& event);

// Alt held without Ctrl: the chord belongs to the menu and types nothing.
bool IsAltChord(const QKeyEvent& event);

// Tells the repeats of a held Enter from new presses, so that one press of Enter is one
// action however long it is held or however late its release arrives. Qt marks repeats as
// auto-repeated, but on X11 it misses some while the program is busy; such a repeat still
// comes as a release and a press with one timestamp, which no two real key strokes share.
// Give it every key press and release one control receives.
class EnterRepeats {
public:
    // True for a press of Enter that only repeats the one held down; notes releases.
    bool IsRepeat(const QKeyEvent& event);

private:
    int releasedKey = 0;
    std::uint64_t releasedAt = 0; // 0: no release noted, or one without a timestamp
};

} // namespace host::keys
