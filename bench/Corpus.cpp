// SPDX-License-Identifier: MIT
// Builds expressions bottom-up as pieces that carry both texts and their value. A piece knows
// how tightly its text binds in each language, so parentheses go only where a grammar needs
// them, and every value is computed with the engine's own operations in the engine's order,
// twice: with the correctly rounded functions the engine uses, and with the platform's, as
// muParser and the engine before them compute. Operations that would fail or leave a sane
// range are not generated.
#include "Corpus.h"

#include "RoundedMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

namespace bench {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DegreeFactor = Pi / 180; // the engine converts degrees as x * (pi / 180)

// How tightly a text of our language binds. A Primary (number, constant, parenthesis) can
// take a postfix part ("^", implicit multiplication); a Factor is one whole operand.
enum class Bind { Sum, Term, Factor, Primary };

// The same for muParser's text. A negation counts as Sum, so it is bracketed everywhere but
// at the start of a sum, and no text relies on muParser's unary minus precedence.
enum class PeerBind { Sum, Term, Unary, Power, Atom };

struct Piece {
    std::string Ours;
    Bind OursBind = Bind::Primary;
    std::string Peer;
    PeerBind PeerLevel = PeerBind::Atom;
    double Value = 0;    // with the correctly rounded functions
    double Platform = 0; // with the platform's functions
};

// The functions a value is computed with.
struct Maths {
    double (*Sin)(double);
    double (*Cos)(double);
    double (*Tan)(double);
    double (*Atan)(double);
    double (*Exp)(double);
    double (*Log)(double);
    double (*Pow)(double, double);
};

namespace rounded = modCalculate::rounded;
constexpr Maths Rounded{rounded::Sin, rounded::Cos, rounded::Tan, rounded::Atan,
                        rounded::Exp, rounded::Log, rounded::Pow};
const Maths Platform{[](double x) { return std::sin(x); },
                     [](double x) { return std::cos(x); },
                     [](double x) { return std::tan(x); },
                     [](double x) { return std::atan(x); },
                     [](double x) { return std::exp(x); },
                     [](double x) { return std::log(x); },
                     [](double x, double y) { return std::pow(x, y); }};

std::string Bracket(const std::string& s) {
    return "(" + s + ")";
}

std::string OursAs(const Piece& p, Bind need) {
    return p.OursBind >= need ? p.Ours : Bracket(p.Ours);
}

std::string PeerAs(const Piece& p, PeerBind need) {
    return p.PeerLevel >= need ? p.Peer : Bracket(p.Peer);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Tokens written side by side must not run into one: "pi e" is not "pie", "3 4" not "34".
std::string Juxtapose(const std::string& left, const std::string& right) {
    const char l = left.back();
    const char r = right.front();
    const bool merge = (IsLetter(l) && IsLetter(r)) || (IsNumberChar(l) && IsNumberChar(r));
    return merge ? left + " " + right : left + right;
}

// Values stay far from the double range so that no text fails with an overflow. The choices
// go by the platform's values, so that the corpus is the one the engine met before its
// functions were correctly rounded.
bool Usable(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e12;
}

// Redundant parentheses in our text; muParser's text needs none.
Piece Group(const Piece& inner) {
    return {Bracket(inner.Ours), Bind::Primary, inner.Peer,
            inner.PeerLevel,     inner.Value,   inner.Platform};
}

std::string OperatorText(char op, bool spaced) {
    return spaced ? std::string{' ', op, ' '} : std::string(1, op);
}

// "2e+3" is one number in exponent form, 2000, not 2e plus 3: a sign between a number with
// the constant e glued to it and a digit gets blanks around it.
bool ReadsAsExponent(const std::string& left, const std::string& right) {
    const std::size_t n = left.size();
    return n >= 2 && left[n - 1] == 'e' && IsNumberChar(left[n - 2]) && right.front() >= '0' &&
           right.front() <= '9';
}

// a + b or a - b.
std::optional<Piece> AddSub(const Piece& a, char op, const Piece& b, bool spaced) {
    const double v = op == '+' ? a.Value + b.Value : a.Value - b.Value;
    const double platform = op == '+' ? a.Platform + b.Platform : a.Platform - b.Platform;
    if (!Usable(platform)) return std::nullopt;
    const std::string left = OursAs(a, Bind::Sum);
    const std::string right = OursAs(b, Bind::Term);
    return Piece{left + OperatorText(op, spaced || ReadsAsExponent(left, right)) + right,
                 Bind::Sum,
                 PeerAs(a, PeerBind::Sum) + op + PeerAs(b, PeerBind::Term),
                 PeerBind::Sum,
                 v,
                 platform};
}

// a * b or a / b.
std::optional<Piece> MulDiv(const Piece& a, char op, const Piece& b, bool spaced) {
    if (op == '/' && (b.Value == 0 || b.Platform == 0)) return std::nullopt;
    const double v = op == '*' ? a.Value * b.Value : a.Value / b.Value;
    const double platform = op == '*' ? a.Platform * b.Platform : a.Platform / b.Platform;
    if (!Usable(platform)) return std::nullopt;
    return Piece{OursAs(a, Bind::Term) + OperatorText(op, spaced) + OursAs(b, Bind::Factor),
                 Bind::Term,
                 PeerAs(a, PeerBind::Term) + op + PeerAs(b, PeerBind::Unary),
                 PeerBind::Term,
                 v,
                 platform};
}

// "a b": the right operand is one whole factor, so "2 3^2" is 2 * 9 and "2 3 4" is 2 * (3 * 4).
std::optional<Piece> Implicit(const Piece& a, const Piece& b) {
    const double v = a.Value * b.Value;
    if (!Usable(a.Platform * b.Platform)) return std::nullopt;
    std::string right = OursAs(b, Bind::Factor);
    if (right.front() == '-') right = Bracket(b.Ours); // "2-3" would be a subtraction
    return Piece{Juxtapose(OursAs(a, Bind::Primary), right),
                 Bind::Factor,
                 PeerAs(a, PeerBind::Unary) + "*" + PeerAs(b, PeerBind::Unary),
                 PeerBind::Term,
                 v,
                 a.Platform * b.Platform};
}

// "a^b": the exponent is one whole factor, so "2^3^2" is 2^9.
std::optional<Piece> Power(const Piece& a, const Piece& b) {
    if (a.Value < 0 && b.Value != std::trunc(b.Value)) return std::nullopt;
    if (a.Value == 0 && b.Value < 0) return std::nullopt;
    if (a.Platform < 0 && b.Platform != std::trunc(b.Platform)) return std::nullopt;
    if (a.Platform == 0 && b.Platform < 0) return std::nullopt;
    const double v = Rounded.Pow(a.Value, b.Value);
    if (!Usable(Platform.Pow(a.Platform, b.Platform))) return std::nullopt;
    return Piece{OursAs(a, Bind::Primary) + "^" + OursAs(b, Bind::Factor),
                 Bind::Factor,
                 PeerAs(a, PeerBind::Atom) + "^" + PeerAs(b, PeerBind::Atom),
                 PeerBind::Power,
                 v,
                 Platform.Pow(a.Platform, b.Platform)};
}

Piece Negate(const Piece& x) {
    std::string ours(1, '-');
    ours += OursAs(x, Bind::Factor);
    std::string peer(1, '-');
    peer += PeerAs(x, PeerBind::Atom);
    return {ours, Bind::Factor, peer, PeerBind::Sum, -x.Value, -x.Platform};
}

enum class Fn { Sin, Cos, Tan, Ln, Lg, Sr, Abs, Itan };
constexpr std::array AllFns{Fn::Sin, Fn::Cos, Fn::Tan, Fn::Ln, Fn::Lg, Fn::Sr, Fn::Abs, Fn::Itan};

// The function's value at x, or empty where the engine would fail.
std::optional<double> FnValue(Fn f, double x, const Maths& m) {
    switch (f) {
    case Fn::Sin:
        return m.Sin(x * DegreeFactor);
    case Fn::Cos:
        return m.Cos(x * DegreeFactor);
    case Fn::Tan:
        return m.Tan(x * DegreeFactor);
    case Fn::Ln:
        return x > 0 ? std::optional(m.Log(x)) : std::nullopt;
    case Fn::Lg:
        return x > 0 ? std::optional(m.Log(x) / m.Log(10.0)) : std::nullopt;
    case Fn::Sr:
        return x >= 0 ? std::optional(std::sqrt(x)) : std::nullopt;
    case Fn::Abs:
        return std::fabs(x);
    case Fn::Itan:
        return m.Atan(x);
    }
    return std::nullopt;
}

// muParser has no degrees, no "sr", "lg" or "itan": the degree functions multiply by the
// constant _DEG (pi / 180, as the engine does) and lg divides by the constant _LN10.
std::pair<std::string, PeerBind> PeerCall(Fn f, const Piece& x) {
    switch (f) {
    case Fn::Sin:
        return {"sin(" + PeerAs(x, PeerBind::Term) + "*_DEG)", PeerBind::Atom};
    case Fn::Cos:
        return {"cos(" + PeerAs(x, PeerBind::Term) + "*_DEG)", PeerBind::Atom};
    case Fn::Tan:
        return {"tan(" + PeerAs(x, PeerBind::Term) + "*_DEG)", PeerBind::Atom};
    case Fn::Ln:
        return {"ln(" + x.Peer + ")", PeerBind::Atom};
    case Fn::Lg:
        return {"ln(" + x.Peer + ")/_LN10", PeerBind::Term};
    case Fn::Sr:
        return {"sqrt(" + x.Peer + ")", PeerBind::Atom};
    case Fn::Abs:
        return {"abs(" + x.Peer + ")", PeerBind::Atom};
    case Fn::Itan:
        return {"atan(" + x.Peer + ")", PeerBind::Atom};
    }
    return {};
}

const char* FnName(Fn f) {
    constexpr std::array names{"sin", "cos", "tan", "ln", "lg", "sr", "abs", "itan"};
    return names[static_cast<std::size_t>(f)];
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : state(seed) {}

    // A sum of about `budget` characters whose groups nest at most `depthLeft` deep.
    Piece Sum(int budget, int depthLeft) {
        Piece acc = Term(Share(budget, 12, 60), depthLeft);
        while (static_cast<int>(acc.Ours.size()) < budget) {
            const int rest = budget - static_cast<int>(acc.Ours.size()) - 1;
            const Piece next = Term(Share(rest, 12, 60), depthLeft);
            const char op = Chance(50) ? '+' : '-';
            const bool spaced = Chance(25);
            auto sum = AddSub(acc, op, next, spaced);
            if (!sum) sum = AddSub(acc, op == '+' ? '-' : '+', next, spaced);
            if (!sum) break;
            acc = *sum;
        }
        return acc;
    }

    // About `budget` characters around a chain of `depth` parentheses, each inside the next
    // with a sum of its own beside it: the shape of a long hand-made formula.
    Piece Spine(int budget, int depth) {
        if (depth <= 0) return Sum(budget, 1);
        const int side = std::max(16, budget / (depth + 1));
        const Piece inner = Group(Spine(budget - side - 3, depth - 1));
        const Piece beside = Sum(side, 1);
        const char sumOp = Chance(50) ? '+' : '-';
        const char termOp = Chance(50) ? '*' : '/';
        std::optional<Piece> p;
        switch (Below(6)) {
        case 0:
            p = AddSub(beside, sumOp, inner, false);
            break;
        case 1:
            p = AddSub(inner, sumOp, beside, false);
            break;
        case 2:
            p = MulDiv(beside, termOp, inner, false);
            break;
        case 3:
            p = MulDiv(inner, termOp, beside, false);
            break;
        case 4:
            p = Implicit(Number(), inner);
            break;
        default:
            p = Call(inner);
            break;
        }
        if (p && p->Ours.size() < inner.Ours.size() + 8) {
            // A short combination: keep the beside-sum too, so the length budget holds.
            if (auto more = AddSub(*p, sumOp, beside, false)) p = more;
        }
        if (!p) p = AddSub(inner, '+', beside, false);
        return p ? *p : inner;
    }

private:
    std::uint64_t state;

    // splitmix64: the same sequence from the same seed everywhere, unlike <random>'s
    // distributions.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    // The size of the next part of a remaining budget.
    int Share(int rest, int low, int high) {
        if (rest <= low * 2) return rest;
        return low + Below(std::min(rest, high) - low + 1);
    }

    Piece Term(int budget, int depthLeft) {
        Piece acc = Factor(Share(budget, 4, 40), depthLeft);
        while (static_cast<int>(acc.Ours.size()) < budget) {
            const int rest = budget - static_cast<int>(acc.Ours.size()) - 1;
            const Piece next = Factor(Share(rest, 4, 40), depthLeft);
            const char op = Chance(60) ? '*' : '/';
            const bool spaced = Chance(15);
            auto product = MulDiv(acc, op, next, spaced);
            if (!product) product = MulDiv(acc, op == '*' ? '/' : '*', next, spaced);
            if (!product) break;
            acc = *product;
        }
        return acc;
    }

    Piece Factor(int budget, int depthLeft) {
        if (budget < 8 || depthLeft <= 0) return Leaf(budget);
        const int r = Below(100);
        if (r < 40) {
            const Piece group = Group(Sum(budget - 2, depthLeft - 1));
            const int k = Below(100);
            if (k < 25) return Implicit(Number(), group).value_or(group);
            if (k < 35) return Power(group, SmallExponent()).value_or(group);
            return group;
        }
        if (r < 60) {
            const Piece group = Group(Sum(budget - 6, depthLeft - 1));
            return Call(group).value_or(group);
        }
        if (r < 68) return Negate(Factor(budget - 1, depthLeft));
        return Leaf(budget);
    }

    // The short operands people type most: "12.5", "pi", "2pi", "3^2", "sin 30", "2sin 30".
    Piece Leaf(int budget) {
        const int r = Below(100);
        if (budget < 4 || r < 45) return Number();
        if (r < 52) return Constant();
        std::optional<Piece> p;
        if (r < 62)
            p = Implicit(Number(), Constant());
        else if (r < 72)
            p = Power(Number(), SmallExponent());
        else if (r < 90)
            p = Call(Number());
        else if (const auto call = Call(Number()))
            p = Implicit(Number(), *call);
        return p ? *p : Number();
    }

    Piece Number() {
        std::string text;
        const int r = Below(100);
        if (r < 30)
            text = std::to_string(1 + Below(9));
        else if (r < 55)
            text = std::to_string(1 + Below(999));
        else if (r < 90)
            text = std::to_string(Below(100)) + "." + Digits(1 + Below(3));
        else
            text = "0.0" + Digits(1 + Below(2));
        const double value = std::strtod(text.c_str(), nullptr);
        return {text, Bind::Primary, text, PeerBind::Atom, value, value};
    }

    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + Below(10));
        return s;
    }

    // muParser's own _pi is not the double nearest pi: the translation defines _PI and _E.
    Piece Constant() {
        if (Chance(60)) return {"pi", Bind::Primary, "_PI", PeerBind::Atom, Pi, Pi};
        return {"e", Bind::Primary, "_E", PeerBind::Atom, std::numbers::e, std::numbers::e};
    }

    Piece SmallExponent() {
        const std::string text = Chance(80) ? std::to_string(2 + Below(2)) : "0.5";
        const double value = std::strtod(text.c_str(), nullptr);
        return {text, Bind::Primary, text, PeerBind::Atom, value, value};
    }

    // A function applied to x: a random one, or the next that is defined and usable at x.
    std::optional<Piece> Call(const Piece& x) {
        const int first = Below(static_cast<int>(AllFns.size()));
        for (std::size_t i = 0; i < AllFns.size(); ++i) {
            const Fn f = AllFns[(static_cast<std::size_t>(first) + i) % AllFns.size()];
            const std::optional<double> v = FnValue(f, x.Value, Rounded);
            const std::optional<double> platform = FnValue(f, x.Platform, Platform);
            if (!v || !platform || !Usable(*platform)) continue;
            std::string arg = OursAs(x, Bind::Factor);
            const bool glued = arg.front() == '(' || (IsNumberChar(arg.front()) && Chance(30));
            auto [peer, peerLevel] = PeerCall(f, x);
            return Piece{FnName(f) + (glued ? arg : " " + arg),
                         Bind::Factor,
                         peer,
                         peerLevel,
                         *v,
                         *platform};
        }
        return std::nullopt;
    }
};

int NestingOf(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    for (const char c : text) {
        if (c == '(') deepest = std::max(deepest, ++depth);
        if (c == ')') --depth;
    }
    return deepest;
}

} // namespace

CorpusClass MakeCorpus(const ClassPlan& plan) {
    Generator generator(plan.Seed);
    CorpusClass corpus{plan, {}, 0, 0, 0};
    corpus.Texts.reserve(static_cast<std::size_t>(plan.Count));
    // Room for the parentheses that a spine's side sums and the function arguments add.
    const int spineDepth = plan.MaxNesting - 3;
    int length = plan.Length;
    while (static_cast<int>(corpus.Texts.size()) < plan.Count) {
        const int i = static_cast<int>(corpus.Texts.size());
        Piece p;
        if (plan.Deep) {
            const int depth = 4 + (spineDepth - 4) * i / std::max(1, plan.Count - 1);
            p = generator.Spine(length, depth);
        } else {
            // Lengths spread over +-25% of the class length; a sum overshoots by a few.
            const int budget = length * 3 / 4 + i % (length / 2 + 1) - 3;
            p = generator.Sum(budget, plan.MaxNesting);
        }
        if (plan.PeerLimit != 0 && p.Peer.size() >= plan.PeerLimit) {
            length -= length / 20; // try this text again, a little shorter
            continue;
        }
        length = plan.Length;
        CorpusText text;
        text.Utf8 = p.Ours;
        text.Ours.assign(p.Ours.begin(), p.Ours.end()); // ASCII: one unit per byte
        text.Peer = p.Peer;
        text.Value = p.Value;
        text.Platform = p.Platform;
        text.Depth = NestingOf(p.Ours);
        corpus.Bytes += text.Utf8.size();
        corpus.PeerBytes += text.Peer.size();
        corpus.MaxDepth = std::max(corpus.MaxDepth, text.Depth);
        corpus.Texts.push_back(std::move(text));
    }
    return corpus;
}

} // namespace bench
