#!/usr/bin/env bash
# Runs one Windows UI test program under Wine: Qt's offscreen platform finds no fonts on
# Windows, so the tests draw on Wine's desktop, which needs an X display: the one given
# (scripts/windows.sh starts one for all tests), or else a private one. The prefix is the
# build's ($WINEPREFIX), made ready for the tests once.
# Usage: wine_ui_test.sh DLL_FOLDERS PLUGIN_FOLDER TEST.exe [ARGS...]
#   DLL_FOLDERS: the folders of Qt's and the C++ runtime's DLLs, separated by ":"
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
source "$here/wine_prefix.sh"

dll_folders=$1 plugins=$2
shift 2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix of the Windows build}"
# Two tests may start at once; the first prepares the prefix.
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
wine_prefix_prepare
flock -u 9

[ -n "${DISPLAY:-}" ] || xsession_start 1024x768x24
unset QT_QPA_PLATFORM
WINEPATH=$(echo "$dll_folders" | sed -e 's|^|Z:|' -e 's|:/|;Z:/|g')
export WINEPATH QT_PLUGIN_PATH=Z:$plugins
wine "$@"
