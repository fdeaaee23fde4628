#!/usr/bin/env bash
# End-to-end smoke test of the real calculator: starts it on a private X server without a
# window manager, drives it with real X events (xdotool) and reads it back through the
# accessibility bus (AT-SPI), as a person and a screen reader would.
# Usage: EndToEnd.sh path/to/calcsolver
set -euo pipefail

app=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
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

# Xvfb picks a free display itself and writes its number once it accepts clients.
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

# A private session bus; the accessibility bus and its registry start on demand inside it.
# Their routine start-up chatter is left out of the log.
quiet() { grep -v -e 'Failed to set fd limit' -e 'ctivat' -e 'SpiRegistry daemon' || true; }
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/end_to_end.py" "$app" \
    > >(quiet) 2> >(quiet >&2)
