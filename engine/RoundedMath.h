// SPDX-License-Identifier: MIT
// The functions the engine computes with, each correctly rounded: the double nearest to the
// exact value at the double argument (ties to even), so every system gives the same bits.
// Square root needs no help: IEEE 754 rounds it correctly already. Does not check for errors;
// CheckedMath.h does, and an overflow comes back as an infinity.
#pragma once

namespace modCalculate::rounded {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atan(double x);
double Exp(double x);
double Log(double x);
double Pow(double base, double exponent);

} // namespace modCalculate::rounded
