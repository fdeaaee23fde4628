#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Extra arguments go to cmake's configure
# step. Into a pipe or a log, only the compiler's messages are printed, not each step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
if [ -t 1 ]; then
    cmake --build "$build_dir"
else
    cmake --build "$build_dir" | sed -u -E '/^\[[0-9]+\/[0-9]+\] /d; /^ninja: no work to do/d'
fi
