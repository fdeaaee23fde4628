// SPDX-License-Identifier: MIT
// Per-call costs of the correctly rounded functions beside the platform's.
#include "FunctionCosts.h"

#include "RoundedMath.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace bench {
namespace {

namespace rounded = modCalculate::rounded;

// One row of the table. Both pointers take two doubles so that pow fits the same shape; the other
// functions ignore the second argument. Only the first argument is drawn from [Low, High).
struct Function {
    const char* Name;
    double (*Rounded)(double, double);
    double (*Platform)(double, double);
    double Low, High; // the first argument's range; the second is the power's exponent
};

// Angles as the engine passes them: degrees times pi/180, up to 100,000 degrees.
constexpr double Degrees = 1e5 * std::numbers::pi / 180;

// The lambdas capture nothing, so each converts to the plain function pointer the row holds.
const Function Functions[] = {
    {"sin", [](double x, double) { return rounded::Sin(x); },
     [](double x, double) { return std::sin(x); }, 0, Degrees},
    {"cos", [](double x, double) { return rounded::Cos(x); },
     [](double x, double) { return std::cos(x); }, 0, Degrees},
    {"tan", [](double x, double) { return rounded::Tan(x); },
     [](double x, double) { return std::tan(x); }, 0, Degrees},
    {"atan", [](double x, double) { return rounded::Atan(x); },
     [](double x, double) { return std::atan(x); }, -100, 100},
    {"exp", [](double x, double) { return rounded::Exp(x); },
     [](double x, double) { return std::exp(x); }, -700, 700},
    {"log", [](double x, double) { return rounded::Log(x); },
     [](double x, double) { return std::log(x); }, 1e-6, 1e6},
    {"pow", [](double x, double y) { return rounded::Pow(x, y); },
     [](double x, double y) { return std::pow(x, y); }, 0.01, 100},
};

// splitmix64 scaled to [0, 1): the same arguments on every run.
double Uniform(std::uint64_t& state) {
    // The state moves by a fixed step on each call, so the sequence depends only on the seed.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    // The top 53 bits times 2^-53 give a double in [0, 1), and each such value is exact.
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
}

template <typename F>
double NanosecondsEach(const std::vector<double>& xs, const std::vector<double>& ys, F f) {
    // Writing into a volatile keeps the calls from being dropped as unused.
    volatile double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < xs.size(); ++i)
        sink = sink + f(xs[i], ys[i]);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    // The mean cost per call; with count zero this is 0/0, so NaN.
    return spent.count() / static_cast<double>(xs.size());
}

} // namespace

void PrintFunctionCosts(int count) {
    std::printf("\n%-5s %12s %12s %8s %16s\n", "", "rounded ns", "platform ns", "ratio",
                "platform misses");
    for (const Function& f : Functions) {
        // Reseeding for each function gives every function the same uniforms, and both timed
        // passes share the same vectors.
        std::uint64_t state = 42;
        std::vector<double> xs, ys;
        for (int i = 0; i < count; ++i) {
            xs.push_back(f.Low + (f.High - f.Low) * Uniform(state));
            // The exponent lies in [-10, 10); a uniform of 0.5 gives 0.5 * 20 - 10 = 0.
            ys.push_back(Uniform(state) * 20 - 10);
        }
        const double ours = NanosecondsEach(xs, ys, f.Rounded);
        const double theirs = NanosecondsEach(xs, ys, f.Platform);
        int misses = 0;
        for (int i = 0; i < count; ++i)
            misses += f.Rounded(xs[i], ys[i]) != f.Platform(xs[i], ys[i]);
        // For example, 30.0 ns against 10.0 ns prints as 3x.
        std::printf("%-5s %12.1f %12.1f %7.0fx %9d of %d\n", f.Name, ours, theirs, ours / theirs,
                    misses, count);
    }
}

} // namespace bench
