#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks included), and runs
# every test headless: failures in full, passes as a count.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh -DBUILD_TESTING=ON -DCALCSOLVER_BENCHMARKS=ON
scripts/ctest.sh "${BUILD_DIR:-build}"
