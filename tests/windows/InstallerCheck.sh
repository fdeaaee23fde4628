#!/usr/bin/env bash
# The Windows installer end to end, under Wine on a private X server without a window manager:
# a silent install into a fresh prefix, the installed program started from its folder and
# used by real clicks and typing in both modes, its display copied with the 复制 menu and read
# from the clipboard, a screenshot of each mode, a silent uninstall, and nothing left behind.
# Usage: InstallerCheck.sh path/to/calcsolver-VERSION-setup.exe [SCREENSHOT_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xsession.sh"
source "$here/../support/wine_prefix.sh"

setup=$(readlink -f "$1")
shots=${2:-}
xsession_require xdotool xclip import wine
xsession_start 1024x768x24
# The X11 platform name would reach the Windows program too.
unset QT_QPA_PLATFORM
export WINEPREFIX=$xsession_work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; xsession_stop' EXIT
wine_prefix_prepare

step() { echo "installer check: $*"; }
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits up to 30 s for a command to succeed.
wait_until() {
    local what=$1 _
    shift
    for _ in $(seq 150); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "$what"
}

drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/CalcSolver"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/计算器.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CalcSolver'
snapshot() { (cd "$drive_c" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort); }
registered() { wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; }

snapshot >"$xsession_work/before"
step "silent install"
wine "$setup" /S
wineserver -w
[ -f "$program_dir/calcsolver.exe" ] || fail "no calcsolver.exe in Program Files"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_zh_CN.qm uninstall.exe; do
    [ -f "$program_dir/$file" ] || fail "$file not installed"
done
[ -f "$shortcut" ] || fail "no Start-menu entry 计算器"
registered || fail "no uninstaller registered"
# A window program, yet its version is printed where its output goes.
version=$(wine "C:\\Program Files\\CalcSolver\\calcsolver.exe" --version | tr -d '\r')
[[ $version == "calcsolver "[0-9]* ]] || fail "calcsolver --version printed '$version'"

step "start the installed program"
started=$(date +%s%N)
(cd "$program_dir" && exec wine "C:\\Program Files\\CalcSolver\\calcsolver.exe") &
app_pid=$!
# Wine names its windows "???" in the C locale; its class is the program's file name.
wait_until "the window to appear" xdotool search --onlyvisible --classname calcsolver.exe
step "the window appeared after $((($(date +%s%N) - started) / 1000000)) ms"
window=$(xdotool search --onlyvisible --classname calcsolver.exe | head -n 1)
sleep 1

# Positions in the window, from the stored design in twips (15 to a pixel). Wine frames the
# window itself in the test prefix: its client area starts 4 px in and 23 px down (border and
# caption), and the menu bar above the controls is 22 px high there.
at() { echo $((4 + $1 / 15)) $((23 + 22 + $2 / 15)); }
click_at() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; }
# The display's 复制 menu: right-click the display of the row whose group box is at Top $1,
# choose the menu's one item, and wait for the clipboard to hold $2.
expect_copied() {
    local group_top=$1 got= _
    timeout 5 xclip -selection clipboard -i /dev/null
    xdotool mousemove --window "$window" $(at $((240 + 3540 + 600)) $((group_top + 240 + 157)))
    xdotool click 3
    sleep 0.5
    xdotool mousemove_relative 30 10 click 1
    for _ in $(seq 50); do
        got=$(timeout 2 xclip -selection clipboard -o 2>/dev/null || true)
        [ -z "$got" ] || break
        sleep 0.2
    done
    [ "$got" = "$2" ] || fail "the display copied '$got', not '$2'"
}
# The client area alone, menu bar included, as the Linux screenshots show it.
screenshot() {
    [ -n "$shots" ] || return 0
    xdotool mousemove 1023 767
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    import -window "$window" -crop "$((WIDTH - 8))x$((HEIGHT - 27))+4+23" +repage "$shots/$1"
}

step "formula mode: typing"
click_at $((240 + 3000)) $((120 + 500))
for formula in '1+2' '2*(3+4)' '1/7' '2^0.5*10'; do
    xdotool type --delay 60 "$formula"
    xdotool key Return
    [ "$formula" != 1/7 ] || expect_copied 1200 0.142857142857143
    click_at $((240 + 3000)) $((120 + 500))
    xdotool key --delay 40 ctrl+End $(printf 'BackSpace %.0s' $(seq ${#formula}))
done
xdotool type --delay 60 '(1+2)*3'
screenshot screenshot-windows-formula.png

step "scientific mode: clicks"
xdotool key alt+k
sleep 1
screenshot screenshot-windows-scientific.png
# 2, +, 3 and = : the digit group at Left 5280, the operator group at 3600, both at Top 680.
for key in "5280+900 680+1320" "3600+120 680+780" "5280+1680 680+1320" "5280+900 680+1860"; do
    read -r x y <<<"$key"
    click_at $((x + 337)) $((y + 225))
done
expect_copied 100 5

step "close and uninstall"
# As the close button does: taskkill without /F asks the window to close.
wine taskkill /im calcsolver.exe >/dev/null 2>&1
wait_until "the program to end" sh -c "! kill -0 $app_pid"
wine "C:\\Program Files\\CalcSolver\\uninstall.exe" /S
# The uninstaller runs on from a copy of itself; wait for that copy to finish.
wineserver -w
[ ! -e "$program_dir" ] || fail "left behind: $(cd "$program_dir" && find . -type f)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
! registered || fail "the uninstaller is still registered"
snapshot >"$xsession_work/after"
diff "$xsession_work/before" "$xsession_work/after" >&2 || fail "files differ from before the install"
step "all steps passed"
