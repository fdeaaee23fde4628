#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Extra arguments go to cmake's configure
# step. WARNINGS_AS_ERRORS=ON fails the build on any compiler warning (CI sets it). Into a
# pipe or a log, only the compiler's messages are printed, not each step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS:-OFF} "$@" >/dev/null
if [ -t 1 ]; then
    cmake --build "$build_dir"
else
    cmake --build "$build_dir" | sed -u -E '/^\[[0-9]+\/[0-9]+\] /d; /^ninja: no work to do/d'
fi
