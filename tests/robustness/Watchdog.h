// SPDX-License-Identifier: MIT
// Aborts the process when the GUI thread stops making progress: a hang must fail the test
// with the seed and the last step, not stall ctest. Touches no widget.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace storm {

class Watchdog {
public:
    Watchdog(std::uint64_t stormSeed, std::chrono::seconds stallLimit)
        : seed(stormSeed), stall(stallLimit) {
        thread = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Called by the GUI thread before each step; `what` must be a string literal.
    void Step(long index, const char* what) {
        step.store(index);
        action.store(what);
    }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        long seen = -1;
        while (!wake.wait_for(lock, stall, [this] { return done; })) {
            const long now = step.load();
            if (now == seen) {
                std::fprintf(stderr, "HANG: no progress for %lld s at step %ld (%s), seed %llu\n",
                             static_cast<long long>(stall.count()), now, action.load(),
                             static_cast<unsigned long long>(seed));
                std::abort();
            }
            seen = now;
        }
    }

    std::uint64_t seed;
    std::chrono::seconds stall;
    std::atomic<long> step{-1};
    std::atomic<const char*> action{"start"};
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;
};

} // namespace storm
