#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $ASAN_BUILD_DIR) and runs every test there, headless. Leak detection stays
# on: any leak, ours or a library's, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ASAN_BUILD_DIR:-build-asan}
BUILD_DIR=$build_dir BUILD_TYPE=Debug scripts/build.sh \
    -DCALCSOLVER_SANITIZE=ON -DBUILD_TESTING=ON -DCALCSOLVER_BENCHMARKS=ON
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/ctest.sh "$build_dir"
