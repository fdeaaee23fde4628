// SPDX-License-Identifier: MIT
// What each keypad key is: per control array an enum, whose values are the elements'
// indexes, and each key's caption and spoken name. The stored design's rows take their
// captions from here and the click handlers switch over the enums, so renaming or moving a
// key is a change here alone. Knows nothing of places, looks or handlers.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace modKeys {

enum class MemoryKey : std::int16_t { MC, MR, MMinus, MPlus };
enum class FunctionKey : std::int16_t {
    Factorial,
    Ln,
    Reciprocal,
    Lg,
    Sin,
    Cos,
    Tan,
    Cot,
    Cube,
    Square,
    Sqrt,
    Power,
};
enum class OperatorKey : std::int16_t { Open, Plus, Times, Pi, Close, Minus, Divide, Point };
// The digits run down the keypad's columns: 7 4 1 0, 8 5 2, 9 6 3.
enum class DigitKey : std::int16_t {
    Seven,
    Four,
    One,
    Zero,
    Eight,
    Five,
    Two,
    Nine,
    Six,
    Three,
    Equals,
};

template <class Id> struct Key {
    Id Which;
    std::u16string_view Caption; // what the key shows; operator and digit keys also enter it
    std::u16string_view Spoken;  // the accessible name; empty where the caption reads well
};

// Each array's keys, in the order of their indexes.
template <class Id> struct KeyTable;

template <> struct KeyTable<MemoryKey> {
    using K = MemoryKey;
    static constexpr auto Keys = std::to_array<Key<K>>({
        {K::MC, u"MC", u"清除存储"},
        {K::MR, u"MR", u"读取存储"},
        {K::MMinus, u"M-", u"存储减"},
        {K::MPlus, u"M+", u"存储加"},
    });
};

template <> struct KeyTable<FunctionKey> {
    using K = FunctionKey;
    static constexpr auto Keys = std::to_array<Key<K>>({
        {K::Factorial, u"n!", u"阶乘"},
        {K::Ln, u"Ln", u"自然对数"},
        {K::Reciprocal, u"1/x", u"倒数"},
        {K::Lg, u"Lg", u"常用对数"},
        {K::Sin, u"Sin", u"正弦"},
        {K::Cos, u"Cos", u"余弦"},
        {K::Tan, u"Tan", u"正切"},
        {K::Cot, u"Cot", u"余切"},
        {K::Cube, u"x^3", u"立方"},
        {K::Square, u"x^2", u"平方"},
        {K::Sqrt, u"sqrt", u"平方根"},
        {K::Power, u"x^y", u"乘方"},
    });
};

template <> struct KeyTable<OperatorKey> {
    using K = OperatorKey;
    static constexpr auto Keys = std::to_array<Key<K>>({
        {K::Open, u"(", u"左括号"},
        {K::Plus, u"+", u"加"},
        {K::Times, u"*", u"乘"},
        {K::Pi, u"pi", u"圆周率"},
        {K::Close, u")", u"右括号"},
        {K::Minus, u"-", u"减"},
        {K::Divide, u"/", u"除"},
        {K::Point, u".", u"小数点"},
    });
};

template <> struct KeyTable<DigitKey> {
    using K = DigitKey;
    static constexpr auto Keys = std::to_array<Key<K>>({
        {K::Seven, u"7", u""},
        {K::Four, u"4", u""},
        {K::One, u"1", u""},
        {K::Zero, u"0", u""},
        {K::Eight, u"8", u""},
        {K::Five, u"5", u""},
        {K::Two, u"2", u""},
        {K::Nine, u"9", u""},
        {K::Six, u"6", u""},
        {K::Three, u"3", u""},
        {K::Equals, u"=", u"等于"},
    });
};

// The number of elements of the array whose keys `Id` names.
template <class Id> inline constexpr std::size_t Count = KeyTable<Id>::Keys.size();

template <class Id> constexpr const Key<Id>& Of(Id key) {
    return KeyTable<Id>::Keys[static_cast<std::size_t>(key)];
}

// The text an operator or digit key enters: its caption.
template <class Id> QString EntryOf(Id key) {
    const std::u16string_view caption = Of(key).Caption;
    return QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The key of a clicked element; nothing for an index outside the array.
template <class Id> constexpr std::optional<Id> At(std::int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Count<Id>) return std::nullopt;
    return static_cast<Id>(index);
}

template <class Id> constexpr bool InIndexOrder() {
    const auto& keys = KeyTable<Id>::Keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (static_cast<std::size_t>(keys[i].Which) != i) return false;
    return true;
}
static_assert(InIndexOrder<MemoryKey>() && InIndexOrder<FunctionKey>() &&
                  InIndexOrder<OperatorKey>() && InIndexOrder<DigitKey>(),
              "a key table's rows follow its enum");

} // namespace modKeys
