// SPDX-License-Identifier: MIT
// The keywords ans, rnd and help, the 28 functions and ToRadians: the branches of
// ParseFactor for built-in names. Each formula is computed in its written order, with
// checked operations; the inverse formulas are kept as they are, not as textbooks give them.
#include "CheckedMath.h"
#include "Parsing.h"
#include "modCalculate.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>

namespace modCalculate {
namespace {

using namespace checked;

// ---- keywords ----

std::optional<double> Ans() {
    auto& s = Engine;
    s.Accumulator = s.LastAnswer;
    NextToken();
    return modMinorParsing::ParsePostfix();
}

// Reseeds from the clock on every use. The top 53 bits scaled by 2^-53 lie in [0, 1).
std::optional<double> Rnd() {
    auto& s = Engine;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(now));
    s.Accumulator = static_cast<double>(generator() >> 11) * 0x1.0p-53;
    NextToken();
    return modMinorParsing::ParsePostfix();
}

// The token stays current. HelpFlag ends every level above and fails the evaluation; it
// records no error itself.
std::optional<double> Help() {
    Engine.HelpFlag = true;
    return std::nullopt;
}

// ---- functions ----

// The argument is one whole factor, left in Accumulator.
double ReadArgument() {
    auto& s = Engine;
    NextToken();
    s.Accumulator = ParseFactor().value_or(0.0);
    return s.Accumulator;
}

enum class Unit {
    None,    // the argument is a plain number
    Degrees, // the circular functions: the argument is an angle in degrees
};

// The steps shared by every function but lg: argument, conversion, error check, value.
template <Unit U, double (*Formula)(double)> std::optional<double> Function() {
    auto& s = Engine;
    ReadArgument();
    if constexpr (U == Unit::Degrees) ToRadians();
    if (s.ErrorFlag) return std::nullopt;
    return Formula(s.Accumulator);
}

// ln(10) comes before the argument, and a failed argument is not checked for: it reads as 0,
// whose logarithm fails in turn.
std::optional<double> Lg() {
    const double ln10 = Ln(10);
    const double x = ReadArgument();
    return Div(Ln(x), ln10);
}

// 2·atan(1), the form the inverse formulas use for a right angle.
const double HalfPi = 2 * rounded::Atan(1.0);

double AbsOf(double x) {
    return std::fabs(x);
}
double SrOf(double x) {
    return Sqrt(x);
}
double LnOf(double x) {
    return Ln(x);
}
double CosOf(double x) {
    return rounded::Cos(x);
}
double CotOf(double x) {
    return Div(1, rounded::Tan(x));
}
double CscOf(double x) {
    return Div(1, rounded::Sin(x));
}
double SecOf(double x) {
    return Div(1, rounded::Cos(x));
}
double SinOf(double x) {
    return rounded::Sin(x);
}
double TanOf(double x) {
    return rounded::Tan(x);
}

double HcscOf(double x) {
    const double ePlus = Exp(x);
    const double eMinus = Exp(-x);
    return Div(2, Sub(ePlus, eMinus));
}

double HcosOf(double x) {
    const double eMinus = Exp(-x);
    const double ePlus = Exp(x);
    return Div(Add(eMinus, ePlus), 2);
}

double HcotOf(double x) {
    const double ePlus = Exp(x);
    const double eMinus = Exp(-x);
    return Div(Add(ePlus, eMinus), Sub(ePlus, eMinus));
}

double HsecOf(double x) {
    const double ePlus = Exp(x);
    const double eMinus = Exp(-x);
    return Div(2, Add(ePlus, eMinus));
}

double HsinOf(double x) {
    const double ePlus = Exp(x);
    const double eMinus = Exp(-x);
    return Div(Sub(ePlus, eMinus), 2);
}

double HtanOf(double x) {
    const double ePlus = Exp(x);
    const double eMinus = Exp(-x);
    return Div(Sub(ePlus, eMinus), Add(eMinus, ePlus));
}

double IhcosOf(double x) {
    return Ln(Add(x, Sqrt(Sub(Mul(x, x), 1))));
}

double IhcscOf(double x) {
    const double root = Sqrt(Add(Mul(x, x), 1));
    return Ln(Div(Add(Mul(Sgn(x), root), 1), x));
}

double IhcotOf(double x) {
    const double numerator = Add(x, 1);
    const double denominator = Sub(x, 1);
    return Div(Ln(Div(numerator, denominator)), 2);
}

double IhsinOf(double x) {
    return Ln(Add(x, Sqrt(Add(Mul(x, x), 1))));
}

double IhsecOf(double x) {
    return Ln(Div(Add(Sqrt(Sub(1, Mul(x, x))), 1), x));
}

double IhtanOf(double x) {
    const double numerator = Add(x, 1);
    const double denominator = Sub(1, x);
    return Div(Ln(Div(numerator, denominator)), 2);
}

double IcscOf(double x) {
    const double angle = rounded::Atan(Div(x, Sqrt(Sub(Mul(x, x), 1))));
    return Add(angle, Mul(Sub(Sgn(x), 1), HalfPi));
}

double IcosOf(double x) {
    return Add(rounded::Atan(Div(-x, Sqrt(Sub(1, Mul(x, x))))), HalfPi);
}

double IcotOf(double x) {
    return Add(rounded::Atan(x), HalfPi);
}

double IsecOf(double x) {
    const double angle = rounded::Atan(Div(x, Sqrt(Sub(Mul(x, x), 1))));
    return Add(angle, Mul(Sgn(Sub(x, 1)), HalfPi));
}

double IsinOf(double x) {
    return rounded::Atan(Div(x, Sqrt(Sub(1, Mul(x, x)))));
}

double ItanOf(double x) {
    return rounded::Atan(x);
}

struct Builtin {
    std::u16string_view Name;
    BuiltinBranch Branch;
};

// In the order ParseFactor tests the names. They are distinct, so the lookup below finds the
// branch that the ordered tests would reach.
constexpr std::array<Builtin, 31> Builtins = {{
    {u"rnd", Rnd},
    {u"ans", Ans},
    {u"abs", Function<Unit::None, AbsOf>},
    {u"help", Help},
    {u"sr", Function<Unit::None, SrOf>},
    {u"lg", Lg},
    {u"ln", Function<Unit::None, LnOf>},
    {u"cos", Function<Unit::Degrees, CosOf>},
    {u"cot", Function<Unit::Degrees, CotOf>},
    {u"csc", Function<Unit::Degrees, CscOf>},
    {u"hcsc", Function<Unit::None, HcscOf>},
    {u"hcos", Function<Unit::None, HcosOf>},
    {u"hcot", Function<Unit::None, HcotOf>},
    {u"hsec", Function<Unit::None, HsecOf>},
    {u"hsin", Function<Unit::None, HsinOf>},
    {u"htan", Function<Unit::None, HtanOf>},
    {u"ihcos", Function<Unit::None, IhcosOf>},
    {u"ihcsc", Function<Unit::None, IhcscOf>},
    {u"ihcot", Function<Unit::None, IhcotOf>},
    {u"ihsin", Function<Unit::None, IhsinOf>},
    {u"ihsec", Function<Unit::None, IhsecOf>},
    {u"ihtan", Function<Unit::None, IhtanOf>},
    {u"icsc", Function<Unit::None, IcscOf>},
    {u"icos", Function<Unit::None, IcosOf>},
    {u"icot", Function<Unit::None, IcotOf>},
    {u"isec", Function<Unit::None, IsecOf>},
    {u"isin", Function<Unit::None, IsinOf>},
    {u"itan", Function<Unit::None, ItanOf>},
    {u"sec", Function<Unit::Degrees, SecOf>},
    {u"sin", Function<Unit::Degrees, SinOf>},
    {u"tan", Function<Unit::Degrees, TanOf>},
}};

constexpr std::array<std::u16string_view, Builtins.size()> Names = [] {
    std::array<std::u16string_view, Builtins.size()> names{};
    std::ranges::transform(Builtins, names.begin(), &Builtin::Name);
    return names;
}();

constexpr std::size_t LongestName = 5;

// A name of up to five lowercase letters packed five bits a letter; 0 for any other text,
// which can be no built-in name. Distinct names give distinct keys.
constexpr std::uint32_t NameKey(std::u16string_view name) {
    if (name.empty() || name.size() > LongestName) return 0;
    std::uint32_t key = 0;
    for (const char16_t c : name) {
        if (c < u'a' || c > u'z') return 0;
        key = key * 32 + static_cast<std::uint32_t>(c - u'a' + 1);
    }
    return key;
}

struct KeyedBranch {
    std::uint32_t Key;
    BuiltinBranch Branch;
};

// The names as sorted keys, for a binary search of integers.
constexpr std::array<KeyedBranch, Builtins.size()> KeyedBuiltins = [] {
    std::array<KeyedBranch, Builtins.size()> keyed{};
    for (std::size_t i = 0; i < Builtins.size(); ++i)
        keyed[i] = {NameKey(Builtins[i].Name), Builtins[i].Branch};
    std::ranges::sort(keyed, {}, &KeyedBranch::Key);
    return keyed;
}();
static_assert(std::ranges::adjacent_find(KeyedBuiltins, {}, &KeyedBranch::Key) ==
                  KeyedBuiltins.end(),
              "built-in names must be distinct");
static_assert(KeyedBuiltins.front().Key != 0, "built-in names are lowercase letters");

} // namespace

void ToRadians() {
    auto& s = Engine;
    s.Accumulator = Mul(s.Accumulator, std::numbers::pi / 180);
}

std::span<const std::u16string_view> BuiltinNames() {
    return Names;
}

BuiltinBranch FindBuiltin(std::u16string_view name) {
    const std::uint32_t key = NameKey(name);
    if (key == 0) return nullptr;
    const auto it = std::ranges::lower_bound(KeyedBuiltins, key, {}, &KeyedBranch::Key);
    return (it != KeyedBuiltins.end() && it->Key == key) ? it->Branch : nullptr;
}

} // namespace modCalculate
