#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). WARNINGS_AS_ERRORS=ON fails the build
# on any compiler warning (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS:-OFF} "$@" >/dev/null
cmake --build "$build_dir"
