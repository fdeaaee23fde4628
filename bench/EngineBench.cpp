// SPDX-License-Identifier: MIT
// Throughput of EvaluateExpression beside muParser on a generated corpus, with the floor of
// reading the bytes alone. Every class is checked before it is timed, and every timed pass
// must reproduce the checked results: a broken engine cannot look fast.
//
// calcsolver-bench [--check-only] [--reps N] [--functions N]
#include "Corpus.h"
#include "FunctionCosts.h"
#include "MuParserPeer.h"
#include "Passes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace bench;

// Plan fields in order are Name, Count, Length, MaxNesting, Deep, PeerLimit and Seed. "long-peer",
// for example, has 100 deep texts of about 15500 characters, nesting up to 200, muParser texts
// below 20000 characters, and seed 4.
struct BenchClass {
    ClassPlan Plan;
    double GoalMBps; // 0: no throughput goal for this class
};

// muParser refuses texts of 20000 characters or more, so "long" runs without it and
// "long-peer" holds long texts cut to the size muParser takes.
const std::vector<BenchClass> Classes{
    {{"short", 10000, 20, 2, false, 0, 1}, 0},
    {{"medium", 10000, 200, 4, false, 0, 2}, 50},
    {{"long", 100, 30000, 200, true, 0, 3}, 50},
    {{"long-peer", 100, 15500, 200, true, 20000, 4}, 50},
};

// The engine must take at most a tenth of muParser's time on a class; PrintGoals compares Peer /
// Ours against this.
constexpr double GoalRatio = 10;

// The pointers lead into Classes and main's corpora and checks. Main builds rows only after both
// vectors stop growing, so the pointers stay valid.
struct Row {
    const BenchClass* Class;
    const CorpusClass* Corpus;
    const ClassCheck* Check;
    double Floor = 0; // median seconds of one pass
    double Ours = 0;
    double Before = 0; // the engine with the platform's functions
    double Peer = 0;
};

// The steady clock is used so that clock adjustments during a pass cannot distort its time.
template <typename F> double Seconds(F&& pass) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The vector is taken by value and sorted; for an even count this picks the upper middle, index 2
// of 4. It is never called empty, because reps is at least 1 and an empty muParser list is
// skipped.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// These are the first three fields of /proc/loadavg. Where the file is missing, the reads fail and
// the result is just two blanks.
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string a, b, c;
    file >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Times `reps` rounds of floor, engine, engine before and muParser passes, interleaved so that
// all four meet the same machine. False when a timed pass computed anything other than the check.
bool TimeClass(Row& row, MuParserPeer& peer, int reps) {
    std::vector<double> floor, ours, before, theirs;
    // The sink is volatile, so the floor pass's result counts as used and the pass cannot be
    // dropped as dead code.
    volatile std::uint64_t sink = 0;
    bool same = true;
    for (int rep = 0; rep < reps; ++rep) {
        floor.push_back(Seconds([&] { sink = sink + RunFloor(*row.Corpus); }));
        // One digest is reused for all three engines, and each is compared with its checked digest
        // right after its own pass.
        Digest d;
        ours.push_back(Seconds([&] { d = RunOurs(*row.Corpus); }));
        same = same && d == row.Check->Ours;
        before.push_back(Seconds([&] { d = RunBefore(*row.Corpus); }));
        same = same && d == row.Check->Before;
        // muParser is timed only where it ran in the check; otherwise Peer stays 0, which the
        // table and the goals read as refused.
        if (row.Check->PeerRan()) {
            theirs.push_back(Seconds([&] { d = RunPeer(*row.Corpus, peer); }));
            same = same && d == row.Check->Peer;
        }
    }
    row.Floor = Median(floor);
    row.Ours = Median(ours);
    row.Before = Median(before);
    row.Peer = theirs.empty() ? 0 : Median(theirs);
    return same;
}

// Uses decimal megabytes: 2,000,000 bytes in 0.04 s gives 50 MB/s.
double MBps(std::size_t bytes, double seconds) {
    return static_cast<double>(bytes) / seconds / 1e6;
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n%-10s %6s %9s %7s %5s | %9s | %9s %11s %8s | %11s %11s %8s | %7s | %9s "
                "%7s\n",
                "class", "texts", "bytes", "mean", "depth", "floor ms", "ours ms", "expr/s", "MB/s",
                "muParser ms", "expr/s", "MB/s", "ratio", "before ms", "ratio");
    for (const Row& r : rows) {
        const auto texts = static_cast<double>(r.Corpus->Texts.size());
        std::printf("%-10s %6zu %9zu %7.1f %5d | %9.3f | %9.2f %11.0f %8.1f | ", r.Class->Plan.Name,
                    r.Corpus->Texts.size(), r.Corpus->Bytes,
                    static_cast<double>(r.Corpus->Bytes) / texts, r.Corpus->MaxDepth, r.Floor * 1e3,
                    r.Ours * 1e3, texts / r.Ours, MBps(r.Corpus->Bytes, r.Ours));
        // The ratios are muParser's time over the engine's: 30 ms against 2 ms prints 15.0x.
        if (r.Peer > 0)
            std::printf("%11.2f %11.0f %8.1f | %6.1fx | %9.2f %6.1fx\n", r.Peer * 1e3,
                        texts / r.Peer, MBps(r.Corpus->Bytes, r.Peer), r.Peer / r.Ours,
                        r.Before * 1e3, r.Peer / r.Before);
        else
            std::printf("%11s %11s %8s | %7s | %9.2f %7s\n", "refused", "-", "-", "-",
                        r.Before * 1e3, "-");
    }
}

void PrintGoals(const std::vector<Row>& rows) {
    std::printf("\nGoals: >= %.0fx muParser's throughput; >= 50 MB/s where marked\n", GoalRatio);
    for (const Row& r : rows) {
        std::printf("  %-10s ", r.Class->Plan.Name);
        if (r.Peer > 0) {
            // For example, a ratio of 9.9x prints MISSED, although the program still exits with 0.
            const bool ok = r.Peer / r.Ours >= GoalRatio;
            std::printf("ratio %.1fx %s", r.Peer / r.Ours, ok ? "met" : "MISSED");
        } else {
            std::printf("ratio not measurable: muParser refuses every text (\"%s\")",
                        r.Check->Refusal.c_str());
        }
        // Classes with no goal, such as "short", get no throughput verdict.
        if (r.Class->GoalMBps > 0) {
            const double mbps = MBps(r.Corpus->Bytes, r.Ours);
            const bool ok = mbps >= r.Class->GoalMBps;
            std::printf("; %.1f MB/s %s", mbps, ok ? "met" : "MISSED");
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    bool checkOnly = false;
    int reps = 5;
    int functionCalls = 0; // > 0: the cost of each function alone, instead of the corpus
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An unknown argument, or --reps or --functions with no value after it, ends with the
        // usage line and status 2. A non-numeric count reads as 0 and is raised to 1.
        if (arg == "--check-only")
            checkOnly = true;
        else if (arg == "--reps" && i + 1 < argc)
            reps = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--functions" && i + 1 < argc)
            functionCalls = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--check-only] [--reps N] [--functions N]\n", argv[0]);
            return 2;
        }
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0); // progress shows in CI logs as it happens
    MuParserPeer peer;
    std::printf("Engine benchmark: %s build, compiler %s, muParser %s\n", CALCSOLVER_BUILD_TYPE,
                __VERSION__, peer.Version().c_str());
    std::printf("Load average before: %s\n", LoadAverage().c_str());
    // Function-cost mode skips the corpus, its checks and the goals entirely.
    if (functionCalls > 0) {
        PrintFunctionCosts(functionCalls);
        return 0;
    }

    std::vector<CorpusClass> corpora;
    std::vector<ClassCheck> checks;
    corpora.reserve(Classes.size());
    checks.reserve(Classes.size());
    bool passed = true;
    // Every class is generated and checked before anything is timed, so a wrong result in any
    // class stops the run with no timings at all.
    for (const BenchClass& c : Classes) {
        corpora.push_back(MakeCorpus(c.Plan));
        checks.push_back(CheckClass(corpora.back(), peer));
        const ClassCheck& k = checks.back();
        const bool ok = k.Passed(corpora.back().Texts.size());
        passed = passed && ok;
        std::printf("check %-10s %zu texts: engine %d failed, %d wrong, %d unlike muParser; "
                    "engine before %d wrong; muParser %d refused, %d wrong: %s; %d results "
                    "changed by correct rounding\n",
                    c.Plan.Name, corpora.back().Texts.size(), k.OursFailed, k.OursWrong,
                    k.OursVsPeer, k.BeforeWrong, k.PeerRefused, k.PeerWrong, ok ? "ok" : "FAILED",
                    k.Corrected);
        std::fputs(k.Problems.c_str(), stdout);
    }
    if (!passed) {
        std::printf("Results are wrong: nothing is timed.\n");
        return 1;
    }
    // With --check-only, exits here once all checks have passed.
    if (checkOnly) return 0;

    std::vector<Row> rows;
    for (std::size_t i = 0; i < Classes.size(); ++i) {
        Row row{&Classes[i], &corpora[i], &checks[i]};
        // The run stops at the first class whose timed digests differ from its check, and it
        // prints no table.
        if (!TimeClass(row, peer, reps)) {
            std::printf("A timed pass of %s computed other values than its check.\n",
                        Classes[i].Plan.Name);
            return 1;
        }
        rows.push_back(row);
    }
    std::printf("\nMedian of %d passes per class; floor = one pass reading the UTF-8 bytes only; "
                "before = the engine with the platform's functions, not correctly rounded.",
                reps);
    PrintTable(rows);
    PrintGoals(rows);
    std::printf("Load average after: %s\n", LoadAverage().c_str());
    return 0;
}
