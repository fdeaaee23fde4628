#!/usr/bin/env bash
# Installs what is missing, builds the window alone (no tests, no benchmarks), and starts
# the calculator. Arguments go to the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
build_dir=${BUILD_DIR:-build}
# A new build directory leaves the tests out; one that scripts/test.sh set up keeps them.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
        -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build_dir" --target calcsolver
exec "$build_dir/app/calcsolver" "$@"
