#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#   scripts/deps.sh run       build and run the window (scripts/run.sh)
#   scripts/deps.sh package   that, and build the .deb with cpack
#   scripts/deps.sh [test]    everything: tests, benchmarks, sanitizers, fuzzing (scripts/test.sh)
# Silent when nothing is missing; uses sudo when not run as root.
set -euo pipefail

run=(
    cmake ninja-build g++ qt6-base-dev libgl-dev libmpfr-dev
    qt6-translations-l10n fonts-wqy-microhei
)
package=("${run[@]}" dpkg-dev file)
test=(
    "${package[@]}"
    clang libclang-rt-14-dev clang-format pkg-config
    libgtest-dev libgmock-dev libmuparser-dev libx11-dev
    xvfb xauth xdotool x11-utils dbus dbus-x11 at-spi2-core python3-pyatspi
    desktop-file-utils appstream groff-base lintian
)
case ${1:-test} in
run) packages=("${run[@]}") ;;
package) packages=("${package[@]}") ;;
test) packages=("${test[@]}") ;;
*)
    echo "usage: scripts/deps.sh [run|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing ${#missing[@]} packages: ${missing[*]}"
# apt's own chatter (progress, debconf's notes) goes to a log; its end is shown if apt fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@" >>"$log" 2>&1 || {
        echo "apt-get $1 failed; the end of its output:" >&2
        tail -n 25 "$log" >&2
        exit 1
    }
}
apt_get update
apt_get install --no-install-recommends "${missing[@]}"
