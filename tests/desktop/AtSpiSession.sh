#!/usr/bin/env bash
# Runs a Python check of the real calculator inside a private X server (no window manager)
# and a private session bus, where the accessibility bus and its registry start on demand.
# Usage: AtSpiSession.sh check.py path/to/calcsolver [arguments...]
set -euo pipefail

script=$(readlink -f "$1")
shift
work=$(mktemp -d)
xvfb_pid=

cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/deps.sh" >&2; exit 1; }
done

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=:$(head -n 1 "$work/display")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY

# The buses' routine start-up chatter is left out of the log.
quiet() { grep -v -e 'Failed to set fd limit' -e 'ctivat' -e 'SpiRegistry daemon' || true; }
timeout 150 dbus-run-session -- /usr/bin/python3 "$script" "$@" > >(quiet) 2> >(quiet >&2)
