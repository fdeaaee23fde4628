#!/usr/bin/env bash
# Runs every test of a build directory headless and prints what failed, in full, and how
# many passed. Extra arguments go to ctest.
#   scripts/ctest.sh build [-R Pattern]
set -euo pipefail
build_dir=$1
shift
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime directory; without one every test program warns.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# ctest's start and pass lines are dropped; failed tests keep their line and output.
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" "$@" 2>&1 |
    sed -u -E '/^ +Start +[0-9]+: /d; /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/d'
