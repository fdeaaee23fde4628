// SPDX-License-Identifier: MIT
// Conversion between the command line's UTF-8 bytes and the engine's UTF-16 text.
// Does not evaluate or print anything.
#pragma once

#include <string>
#include <string_view>

namespace modCommandLine {

// Decodes UTF-8. Each maximal ill-formed subpart (a stray or missing continuation byte, an
// overlong form, an encoded surrogate, a code point above U+10FFFF) becomes one U+FFFD;
// code points above U+FFFF become surrogate pairs.
std::u16string DecodeUtf8(std::string_view bytes);

// Encodes UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

} // namespace modCommandLine
