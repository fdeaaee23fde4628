#!/usr/bin/env bash
# Builds the Debian package from a build tree, as cpack does, and runs lintian on it: no
# error and no warning. Exits with 77 (skipped) where lintian is not installed.
# Usage: LintianCheck.sh path/to/build
set -euo pipefail

build=$1
command -v lintian >/dev/null || {
    echo "lintian is not installed: skipped (scripts/deps.sh installs it)"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
package=$(find "$work" -maxdepth 1 -name '*.deb')
[ -n "$package" ] || { echo "cpack made no .deb" >&2; cat "$work/cpack.log" >&2; exit 1; }
lintian --fail-on error,warning "$package"
echo "lintian: no error and no warning in $(basename "$package")"
