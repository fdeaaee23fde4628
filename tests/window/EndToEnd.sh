#!/usr/bin/env bash
# End-to-end smoke test of the real calculator: starts it on a private X server without a
# window manager, drives it with real X events (xdotool) and reads it back through the
# accessibility bus (AT-SPI), as a person and a screen reader would.
# Usage: EndToEnd.sh path/to/calcsolver
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xsession.sh"

app=$(readlink -f "$1")
xsession_start 1024x768x24
xsession_atspi 120 "$here/end_to_end.py" "$app"
