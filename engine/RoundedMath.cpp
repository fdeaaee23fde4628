// SPDX-License-Identifier: MIT
// Correct rounding through MPFR, with shortcuts for powers that are correct by construction:
// squares and square roots, which IEEE 754 rounds once, and whole powers whose exact value is
// a double.
#include "RoundedMath.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace modCalculate::rounded {
namespace {

constexpr mpfr_prec_t DoublePrecision = std::numeric_limits<double>::digits;

// MPFR numbers of a double's precision, made once: making them costs an allocation each.
// The exponent range is the double's, subnormals included, so that a result rounds once,
// straight to the double, and never first to 53 bits and then again to fewer.
struct Scratch {
    mpfr_t Argument, Second, Result;

    Scratch() {
        mpfr_set_emin(std::numeric_limits<double>::min_exponent - DoublePrecision + 1);
        mpfr_set_emax(std::numeric_limits<double>::max_exponent);
        mpfr_inits2(DoublePrecision, Argument, Second, Result, static_cast<mpfr_ptr>(nullptr));
    }
    ~Scratch() { mpfr_clears(Argument, Second, Result, static_cast<mpfr_ptr>(nullptr)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

// Made on first use, since the engine's constants are computed while the program starts,
// maybe before this file's objects would be; one per thread, as MPFR's exponent range is.
Scratch& Numbers() {
    thread_local Scratch numbers;
    return numbers;
}

using UnaryFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

double Rounded(Scratch& n, int inexact) {
    mpfr_subnormalize(n.Result, inexact, MPFR_RNDN);
    return mpfr_get_d(n.Result, MPFR_RNDN);
}

double Apply(UnaryFunction f, double x) {
    auto& n = Numbers();
    mpfr_set_d(n.Argument, x, MPFR_RNDN); // exact: the precision is the double's
    return Rounded(n, f(n.Result, n.Argument, MPFR_RNDN));
}

// base^exponent for a whole exponent when the exact value is a normal double, by integers:
// base = m * 2^k with m odd, so the power is m^n * 2^(k*n), and m^n below 2^53 is exact. A
// negative exponent then takes one division, which IEEE 754 rounds correctly.
std::optional<double> ExactPower(double base, double exponent) {
    constexpr std::uint64_t Limit = std::uint64_t{1} << DoublePrecision;
    // Beyond 1100 even 2^n leaves the range of doubles.
    if (!(std::fabs(exponent) <= 1100) || exponent != std::trunc(exponent)) return std::nullopt;
    if (base == 0 || !std::isfinite(base)) return std::nullopt;
    int k = 0;
    const double fraction = std::frexp(std::fabs(base), &k); // exact: in [0.5, 1)
    auto m = static_cast<std::uint64_t>(fraction * 0x1p53);
    k -= DoublePrecision;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    k += zeros;

    const int n = static_cast<int>(std::fabs(exponent));
    std::uint64_t power = 1;
    for (int i = 0; m > 1 && i < n; ++i) {
        if (power > (Limit - 1) / m) return std::nullopt; // m^n would need more than 53 bits
        power *= m;
    }
    const long long scale = static_cast<long long>(k) * n;
    if (scale < std::numeric_limits<double>::min_exponent - 1 ||
        scale > std::numeric_limits<double>::max_exponent - 1)
        return std::nullopt;
    const double twoToScale = std::bit_cast<double>(static_cast<std::uint64_t>(scale + 1023) << 52);
    double value = static_cast<double>(power) * twoToScale;
    // Exact unless it left the normal range, where it might have been rounded.
    if (!(std::fabs(value) >= std::numeric_limits<double>::min()) || !std::isfinite(value))
        return std::nullopt;
    if (base < 0 && n % 2 == 1) value = -value;
    return exponent < 0 ? 1 / value : value;
}

} // namespace

double Sin(double x) {
    return Apply(mpfr_sin, x);
}
double Cos(double x) {
    return Apply(mpfr_cos, x);
}
double Tan(double x) {
    return Apply(mpfr_tan, x);
}
double Atan(double x) {
    return Apply(mpfr_atan, x);
}
double Exp(double x) {
    return Apply(mpfr_exp, x);
}
double Log(double x) {
    return Apply(mpfr_log, x);
}

double Pow(double base, double exponent) {
    if (exponent == 2) return base * base;
    if (exponent == 0.5 && base > 0) return std::sqrt(base);
    if (const std::optional<double> exact = ExactPower(base, exponent)) return *exact;
    auto& n = Numbers();
    mpfr_set_d(n.Argument, base, MPFR_RNDN);
    mpfr_set_d(n.Second, exponent, MPFR_RNDN);
    return Rounded(n, mpfr_pow(n.Result, n.Argument, n.Second, MPFR_RNDN));
}

} // namespace modCalculate::rounded
