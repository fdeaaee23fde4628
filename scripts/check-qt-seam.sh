#!/usr/bin/env bash
# Fails when a Qt widget type or header appears in a tracked C++ file outside the host layer
# (window/Host*), the tests (tests/) and the benchmarks (bench/), and shows where. Changes
# nothing.
#
# A widget type is any class of Qt's Widgets module: each has a header of its own there
# (QWidget, QLineEdit, QMessageBox, QApplication, ...), and the installed module's list of
# those headers is the list checked, so a class Qt adds is checked too. A widget header is
# any of them, or the module itself (<QtWidgets>, <QtWidgets/...>). Comments count: a name
# the logic's code mentions is a name it may come to use.
#
# One exception: the program's start-up in app/ may name QApplication, the application object
# every Qt program makes before its first widget; it runs the event loop and shows nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run

# Folder and class name.
allowed=("app/:QApplication")

headers=$(qtpaths6 --query QT_INSTALL_HEADERS)/QtWidgets
if [ ! -f "$headers/QWidget" ]; then
    echo "no Qt Widgets headers in $headers" >&2
    exit 2
fi
classes=$(find "$headers" -maxdepth 1 -type f -regex '.*/Q[A-Z][A-Za-z0-9]*' -printf '%f\n' |
    sort | paste -s -d '|')

hits=$(git grep -n -o -w -E "QtWidgets|$classes" -- '*.cpp' '*.h' \
    ':!window/Host*' ':!tests/' ':!bench/' || true)
found=0
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    name=${hit##*:}
    for exception in "${allowed[@]}"; do
        [[ $file == "${exception%%:*}"* && $name == "${exception##*:}" ]] && continue 2
    done
    echo "$hit"
    found=1
done <<<"$hits"
if [ "$found" -ne 0 ]; then
    echo "Qt widgets are named only in window/Host* (and in tests/ and bench/):" \
        "move the code above behind the host layer" >&2
    exit 1
fi
echo "Qt seam: no widget type or header outside window/Host*, tests/ and bench/"
