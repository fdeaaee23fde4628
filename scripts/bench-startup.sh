#!/usr/bin/env bash
# Start-up benchmark: the calculator beside the floor (a minimal Qt Widgets window of the
# same kind), both on a private Xvfb without a window manager. Each run is timed by
# calcsolver-startup-probe from just before exec until the X server reports the program's
# top-level window mapped (MapNotify on the root window, matched by _NET_WM_PID), and its
# VmRSS is read one second later. Runs alternate between the two programs; the first run of
# each is discarded and the medians of the rest are compared with the goals.
#   scripts/bench-startup.sh          11 counted runs each, Release build in build-perf
#   RUNS=31 scripts/bench-startup.sh  more runs; PERF_BUILD_DIR picks another build
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-11}
build_dir=${PERF_BUILD_DIR:-build-perf}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 2; }

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALCSOLVER_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target calcsolver calcsolver-floor calcsolver-startup-probe >/dev/null
app=$build_dir/app/calcsolver
floor=$build_dir/bench/calcsolver-floor
probe=$build_dir/bench/calcsolver-startup-probe

source tests/support/xsession.sh
xsession_start 1280x1024x24
# The runs' logs and figures go beside the server's log and are removed with it.
work=$xsession_work

# The median of column $1 of file $2, to three decimals.
median() {
    sort -g -k"$1","$1" "$2" | awk -v c="$1" '{ v[NR] = $c }
        END { if (NR % 2) m = v[(NR + 1) / 2]; else m = (v[NR / 2] + v[NR / 2 + 1]) / 2;
              printf "%.3f", m }'
}

for i in $(seq 0 "$runs"); do
    for who in app floor; do
        program=$app
        [ "$who" = floor ] && program=$floor
        result=$("$probe" "$program" 2>>"$work/$who.log") || {
            echo "$who: run $i failed" >&2
            cat "$work/$who.log" >&2
            exit 1
        }
        [ "$i" -eq 0 ] || echo "$result" >>"$work/$who.runs"
    done
done

app_ms=$(median 1 "$work/app.runs")
app_kb=$(median 2 "$work/app.runs")
floor_ms=$(median 1 "$work/floor.runs")
floor_kb=$(median 2 "$work/floor.runs")
awk -v am="$app_ms" -v ak="$app_kb" -v fm="$floor_ms" -v fk="$floor_kb" -v n="$runs" 'BEGIN {
    tr = am / fm; mr = ak / fk
    printf "Start-up under Xvfb, median of %d runs each (first run discarded)\n", n
    printf "  %-12s %9s %12s\n", "", "exec->map", "VmRSS at +1s"
    printf "  %-12s %7.1f ms %9.0f kB\n", "calculator", am, ak
    printf "  %-12s %7.1f ms %9.0f kB\n", "floor", fm, fk
    printf "  %-12s %9.2fx %11.2fx\n", "ratio", tr, mr
    printf "  goals: time <= 1.5x %s, memory <= 1.3x %s\n",
        tr <= 1.5 ? "met" : "MISSED", mr <= 1.3 ? "met" : "MISSED"
    exit !(tr <= 1.5 && mr <= 1.3)
}'
