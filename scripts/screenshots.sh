#!/usr/bin/env bash
# Builds the calculator, starts it on a private X server and saves a screenshot of each
# mode, docs/screenshot-formula.png and docs/screenshot-scientific.png, and one of formula
# mode at twice the scale, as on a high-DPI screen: docs/screenshot-formula-2x.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
if ! command -v import >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends imagemagick >/dev/null
fi
scripts/build.sh
app=${BUILD_DIR:-build}/app/calcsolver

work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$app" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '计算器' | head -n 1)
sleep 1

# A few calculations typed into the formula box, so the history shows rows.
xdotool mousemove --window "$window" 250 60 click 1
for formula in '1+2' '2*(3+4)' '1/3' '2^0.5*10'; do
    xdotool type --delay 50 "$formula"
    xdotool key Return
    xdotool key --delay 50 ctrl+End $(printf 'BackSpace %.0s' $(seq ${#formula}))
done
xdotool type --delay 50 '(1+2)*3'
xdotool mousemove 1279 1023
sleep 0.5
import -window "$window" docs/screenshot-formula.png

xdotool key alt+k
sleep 1
xdotool mousemove 1279 1023
import -window "$window" docs/screenshot-scientific.png
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

QT_SCALE_FACTOR=2 "$app" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '计算器' | head -n 1)
sleep 1
xdotool mousemove --window "$window" 500 120 click 1
xdotool type --delay 50 '2*(3+4)'
xdotool key Return
xdotool mousemove 1279 1023
sleep 0.5
import -window "$window" docs/screenshot-formula-2x.png
echo "saved docs/screenshot-formula.png, docs/screenshot-scientific.png and docs/screenshot-formula-2x.png"
