#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there: both
# programs, the menu entry and the metainfo (by their validators), the icons, the manual pages.
# Usage: InstallCheck.sh path/to/build
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/deps.sh" >&2; exit 1; }
done
cmake --install "$build" --prefix "$prefix" >/dev/null

app_id=org.calcsolver.CalcSolver
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
man_dir=$prefix/share/man/man1

for program in calcsolver calcsolver-eval; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
[ "$("$prefix/bin/calcsolver-eval" '2+3*4')" = 14 ] || fail "installed calcsolver-eval does not compute"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# The menu shows the window's caption in every locale.
names=$(grep -E '^Name(\[[^]]*\])?=' "$desktop")
[ "$(grep -c '^Name=计算器$' <<<"$names")" = 1 ] || fail "Name is not 计算器: $names"
grep -v '=计算器$' <<<"$names" && fail "a translated Name differs from 计算器"
grep -q '^GenericName=Calculator$' "$desktop" || fail "GenericName is not Calculator"
grep -q '^Categories=Utility;Calculator;$' "$desktop" || fail "Categories are not Utility;Calculator;"
keywords=$(grep '^Keywords=' "$desktop")
grep -q 'calculator' <<<"$keywords" && grep -q '计算器' <<<"$keywords" ||
    fail "Keywords are not in both languages: $keywords"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "no ${size}x${size} icon $icon.png"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
[ -s "$prefix/share/pixmaps/calcsolver-40x42.png" ] || fail "no 40x42 window icon"

# Each manual page is compressed, renders on a terminal without warnings and documents every
# option that its program's --help lists; calcsolver-eval's page also each exit status.
for program in calcsolver calcsolver-eval; do
    page=$man_dir/$program.1.gz
    [ -s "$page" ] || { fail "no compressed manual page $program.1.gz"; continue; }
    man=$(zcat "$page")
    warnings=$(groff -man -Tutf8 -ww -z <<<"$man" 2>&1) || true
    [ -z "$warnings" ] || fail "groff warns about the manual page of $program: $warnings"
    help=$("$prefix/bin/$program" --help)
    for option in $(grep -oE -- '(^|[ ,])--?[a-z]+' <<<"$help" | grep -oE -- '--?[a-z]+' | sort -u); do
        grep -qF -- "${option//-/\\-}" <<<"$man" || fail "the manual page of $program lacks $option"
    done
done
help=$("$prefix/bin/calcsolver-eval" --help)
man=$(zcat "$man_dir/calcsolver-eval.1.gz")
for status in 0 1 2; do
    grep -qE "(^|[ ,])$status when" <<<"$help" || fail "--help does not explain exit status $status"
    grep -qE "^\.B $status$" <<<"$man" || fail "the manual page does not explain exit status $status"
done

[ "$failures" -eq 0 ] || exit 1
echo "install: programs, desktop entry, metainfo, icons and manual pages in place and valid"
