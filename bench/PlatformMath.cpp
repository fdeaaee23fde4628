// SPDX-License-Identifier: MIT
// The engine's functions as they were before they were correctly rounded: the platform's own,
// for the benchmark's "before" engine. Nothing else links this.
#include "RoundedMath.h"

#include <cmath>

namespace modCalculate::rounded {

double Sin(double x) {
    return std::sin(x);
}
double Cos(double x) {
    return std::cos(x);
}
double Tan(double x) {
    return std::tan(x);
}
double Atan(double x) {
    return std::atan(x);
}
double Exp(double x) {
    return std::exp(x);
}
double Log(double x) {
    return std::log(x);
}
double Pow(double base, double exponent) {
    return std::pow(base, exponent);
}

} // namespace modCalculate::rounded
