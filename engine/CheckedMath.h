// SPDX-License-Identifier: MIT
// Arithmetic and conversions that throw a CalcErr where the engine's rules call for an error,
// since doubles by themselves never fail. Holds no state.
#pragma once

#include "EngineState.h"
#include "RoundedMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace modCalculate::checked {

inline double Finite(double r) {
    if (!std::isfinite(r)) throw CalcErr::Overflow;
    return r;
}

inline double Add(double a, double b) {
    return Finite(a + b);
}
inline double Sub(double a, double b) {
    return Finite(a - b);
}
inline double Mul(double a, double b) {
    return Finite(a * b);
}

inline double Div(double a, double b) {
    if (b == 0) throw a == 0 ? CalcErr::Overflow : CalcErr::DivisionByZero;
    return Finite(a / b);
}

// 0 to a negative power is a division by zero in disguise.
inline double Pow(double base, double exponent) {
    if (base == 0 && exponent < 0) throw CalcErr::DivisionByZero;
    if (base < 0 && exponent != std::trunc(exponent)) throw CalcErr::InvalidArgument;
    return Finite(rounded::Pow(base, exponent));
}

inline double Exp(double x) {
    return Finite(rounded::Exp(x));
}

inline double Ln(double x) {
    if (!(x > 0)) throw CalcErr::InvalidArgument;
    return rounded::Log(x);
}

inline double Sqrt(double x) {
    if (x < 0) throw CalcErr::InvalidArgument;
    return std::sqrt(x);
}

inline double Sgn(double x) {
    return (x > 0) - (x < 0);
}

// x rounded to the nearest 32-bit integer, ties to even; error 6 outside the 32-bit range.
inline std::int32_t RoundToInt32(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= std::numeric_limits<std::int32_t>::min() &&
          r <= std::numeric_limits<std::int32_t>::max()))
        throw CalcErr::Overflow;
    return static_cast<std::int32_t>(r);
}

inline std::int16_t ToInt16(std::int32_t n) {
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max())
        throw CalcErr::Overflow;
    return static_cast<std::int16_t>(n);
}

} // namespace modCalculate::checked
