#!/usr/bin/env bash
# Fails when clang-format (with the root .clang-format) would change any tracked C++ file,
# and shows where. Changes nothing; clang-format -i on a file applies the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
