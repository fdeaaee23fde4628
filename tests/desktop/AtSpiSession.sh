#!/usr/bin/env bash
# Runs a Python check of the real calculator inside a private X server (no window manager)
# and a private session bus, where the accessibility bus and its registry start on demand.
# Usage: AtSpiSession.sh check.py path/to/calcsolver [arguments...]
set -euo pipefail
source "$(dirname "$0")/../support/xsession.sh"

xsession_start 1024x768x24
xsession_atspi 150 "$@"
