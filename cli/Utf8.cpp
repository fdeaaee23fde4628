// SPDX-License-Identifier: MIT
// UTF-8 to UTF-16 and back, replacing what is ill-formed with U+FFFD.
#include "Utf8.h"

#include <cstddef>

namespace modCommandLine {
namespace {

constexpr char16_t Replacement = u'\uFFFD';

// A continuation byte has 10 as its top two bits, so it lies in 0x80 to 0xBF.
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

void AppendCodePoint(std::u16string& text, char32_t c) {
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
    } else {
        // The 20 bits left are split across a surrogate pair. For example, U+1F600 becomes 0xF600,
        // which gives the high unit 0xD800 + 0x3D = 0xD83D and the low unit 0xDC00 + 0x200 =
        // 0xDE00.
        c -= 0x10000;
        text += static_cast<char16_t>(0xD800 + (c >> 10));
        text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Callers pass at most U+10FFFF and never a surrogate, so four bytes always suffice. For example,
// U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void AppendUtf8(std::string& bytes, char32_t c) {
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    // Each input byte yields at most one UTF-16 unit, and a four-byte sequence yields two, so the
    // input size bounds the output.
    text.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // Length and payload of the lead byte, and the range its second byte must lie in:
        // the narrowed ranges exclude overlong forms, surrogates and values above U+10FFFF.
        int length = 0;
        char32_t c = 0;
        unsigned char low = 0x80, high = 0xBF;
        // C0 and C1 could only start overlong two-byte forms. Like F5 to FF and a stray
        // continuation byte, they reach the final else and become one U+FFFD per byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            text += Replacement;
            ++i;
            continue;
        }
        // Take continuation bytes while they fit; a misfit ends the sequence without being
        // consumed, so it is read again as the start of what follows.
        std::size_t j = i + 1;
        // j is incremented only after a byte is accepted. For example, with E2 82 41, j stops at
        // 41, one U+FFFD is written, and 41 is then read as 'A'.
        for (int k = 1; k < length; ++k, ++j) {
            if (j >= n) break;
            const auto b = static_cast<unsigned char>(bytes[j]);
            const bool fits = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
            if (!fits) break;
            c = (c << 6) | (b & 0x3F);
        }
        // Only a sequence with every byte accepted matches its length; a truncated one gives a
        // single U+FFFD.
        if (j - i == static_cast<std::size_t>(length))
            AppendCodePoint(text, c);
        else
            text += Replacement;
        i = j;
    }
    return text;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only when a low one follows. For example, D83D DE00 becomes
        // 0x1F600, encoded as F0 9F 98 80.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(bytes, Replacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

} // namespace modCommandLine
