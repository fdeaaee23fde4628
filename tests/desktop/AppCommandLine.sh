#!/usr/bin/env bash
# calcsolver's command line as a shell sees it: --help and --version answer without any
# display, any other argument but Qt's own options is refused with one line and status 2,
# and a display that is missing or cannot be opened gives one line on standard error and
# status 1, not Qt's abort.
# Usage: AppCommandLine.sh path/to/calcsolver VERSION
set -uo pipefail

app=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs the program for at most $limit seconds with no display of any kind plus the given
# variables; sets status, out, err.
limit=60
run() {
    local -a variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${variables[@]}" \
        timeout "$limit" "$app" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

for option in --help -h; do
    run -- "$option"
    [ "$status" -eq 0 ] || fail "$option: status $status"
    [[ $out == "Usage: calcsolver "* ]] || fail "$option prints no usage: $out"
    [ -z "$err" ] || fail "$option writes to standard error: $err"
done
run -- --version
[ "$status" -eq 0 ] && [ "$out" = "calcsolver $version" ] && [ -z "$err" ] ||
    fail "--version: status $status, output '$out', errors '$err'"
run -- -platform offscreen --help
[[ $status -eq 0 && $out == "Usage: calcsolver "* ]] || fail "--help after a Qt option: status $status"

# Anything that is neither calcsolver's own option nor one of Qt's is refused in one line,
# before any display is looked for; options are read in order, each value with its option.
refusals=(
    "unknown option '--bogus'|--bogus"
    "unexpected argument '1+2'|1+2"
    "unknown option '-platform=offscreen'|-platform=offscreen"
    "no value after '-platform'|-platform"
    "unknown option '--bogus'|--bogus --help"
    "unexpected argument 'x'|-qwindowtitle --help x"
    "unknown option '-'|-"
)
for case in "${refusals[@]}"; do
    message=${case%%|*}
    # shellcheck disable=SC2206 # words without blanks
    arguments=(${case#*|})
    run -- "${arguments[@]}"
    [ "$status" -eq 2 ] || fail "${arguments[*]}: status $status, not 2"
    [ -z "$out" ] || fail "${arguments[*]}: writes to standard output: $out"
    [[ $err == "calcsolver: $message"* ]] || fail "${arguments[*]}: says '$err'"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "${arguments[*]}: not one line: $err"
done
run -- --help --bogus
[[ $status -eq 0 && $out == "Usage: calcsolver "* ]] || fail "--help before --bogus: status $status"

# A display number with no server on it, neither as a socket file nor an abstract socket.
free_display=
for n in $(seq 901 999); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
        free_display=:$n
        break
    fi
done

# Each case: variables for the run, then what standard error must say.
cases=(
    "|no display to open"
    "DISPLAY=$free_display|cannot open the display (DISPLAY=$free_display)"
    "QT_QPA_PLATFORM=no-such-platform|cannot open the display (QT_QPA_PLATFORM=no-such-platform)"
)
for case in "${cases[@]}"; do
    variables=${case%%|*}
    message=${case#*|}
    # shellcheck disable=SC2086 # no variables, or one without blanks
    run $variables --
    [ "$status" -eq 1 ] || fail "${variables:-no display}: status $status, not 1"
    [ -z "$out" ] || fail "${variables:-no display}: writes to standard output: $out"
    last=$(tail -n 1 <<<"$err")
    [[ $last == "calcsolver: $message"* ]] || fail "${variables:-no display}: last line is '$last'"
    grep -qi reinstall <<<"$err" && fail "${variables:-no display}: Qt's advice is shown: $err"
    [ -n "$variables" ] || [ "$(wc -l <<<"$err")" -eq 1 ] || fail "no display: not one line: $err"
done

# A platform chosen by hand is a display: the window starts and runs until it is stopped.
limit=3
for chosen in "QT_QPA_PLATFORM=offscreen --" "-- -platform offscreen" \
    "-- --platform offscreen -reverse -qwindowtitle T -style=fusion --stylesheet /dev/null"; do
    # shellcheck disable=SC2086 # words without blanks
    run $chosen
    [ "$status" -eq 124 ] || fail "$chosen: ended with status $status before it was stopped: $err"
done

[ "$failures" -eq 0 ] || exit 1
echo "calcsolver: --help, --version, refused arguments and a missing display answered as documented"
