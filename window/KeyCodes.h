// SPDX-License-Identifier: MIT
// The key codes that both sides of the host seam name: the host layer produces them from
// the toolkit's key events (HostKeys.cpp), the window's handlers test them. Other keys pass
// as numbers the handlers never single out.
#pragma once

#include <cstdint>

// Key down and key up: Windows-style virtual key codes.
namespace vkey {
inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;
inline constexpr std::int16_t Delete = 46;
} // namespace vkey

// Key press: the character a key types, control characters included.
namespace charcode {
inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;
inline constexpr std::int16_t Paste = 22; // Ctrl+V
} // namespace charcode
