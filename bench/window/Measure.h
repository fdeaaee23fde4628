// SPDX-License-Identifier: MIT
// Timing and checking for the window benchmark: CPU and wall time of a stretch of work, the
// median of samples, and a checker that remembers the first mismatch. Drives no window.
#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace windowbench {

struct Cost {
    double CpuSeconds = 0;
    double WallSeconds = 0;
};

// CPU time is the process's: Qt does all of this work on the one GUI thread.
class Stopwatch {
public:
    Stopwatch() : cpu(CpuNow()), wall(std::chrono::steady_clock::now()) {}
    Cost Elapsed() const {
        return {CpuNow() - cpu,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
    }

private:
    static double CpuNow() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    double cpu;
    std::chrono::steady_clock::time_point wall;
};

inline double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

class Checker {
public:
    bool Ok() const { return ok; }

    template <typename T> void Equal(const T& actual, const T& expected, const char* what) {
        if (!ok || actual == expected) return;
        ok = false;
        std::fprintf(stderr, "CHECK FAILED: %s: got %s, expected %s\n", what,
                     qPrintable(Show(actual)), qPrintable(Show(expected)));
    }

private:
    static QString Show(const QString& s) {
        return s.size() > 60 ? s.left(60) + QStringLiteral("...") : s;
    }
    static QString Show(int n) { return QString::number(n); }
    bool ok = true;
};

} // namespace windowbench
