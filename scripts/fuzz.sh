#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz (or $FUZZ_BUILD_DIR) and replays the committed seed corpus and regression
# inputs through them. Given a number of seconds, it then fuzzes each target that long: new
# inputs go to <build>/work/<target>, findings to <build>/findings.
#   scripts/fuzz.sh        replay only (CI)
#   scripts/fuzz.sh 600    replay, then ten minutes per target
# WARNINGS_AS_ERRORS=ON fails the build on any compiler warning, as in build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-0}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS:-OFF} >/dev/null
cmake --build "$build_dir" | sed -u -E '/^\[[0-9]+\/[0-9]+\] /d; /^ninja: no work to do/d'

shopt -s nullglob
status=0
for entry in EvaluateFuzzer:evaluate NumberTextFuzzer:number_text; do
    target=$build_dir/${entry%%:*}
    name=${entry##*:}
    inputs=(fuzz/corpus/"$name"/* fuzz/regressions/"$name"/*)
    log=$build_dir/$name.replay.log
    if "$target" "${inputs[@]}" >"$log" 2>&1; then
        echo "$name: replayed ${#inputs[@]} inputs, no findings"
    else
        echo "$name: replay FAILED, see $log"
        tail -n 40 "$log"
        status=1
    fi
done
[ "$status" -eq 0 ] || exit "$status"
[ "$seconds" -gt 0 ] || exit 0

mkdir -p "$build_dir/findings"
for entry in EvaluateFuzzer:evaluate NumberTextFuzzer:number_text; do
    target=$build_dir/${entry%%:*}
    name=${entry##*:}
    work=$build_dir/work/$name
    mkdir -p "$work"
    options=(-max_total_time="$seconds" -print_final_stats=1
        -artifact_prefix="$build_dir/findings/$name-")
    [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
    log=$build_dir/$name.fuzz.log
    if "$target" "${options[@]}" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$name: $runs executions in ${seconds}s, no findings"
    else
        echo "$name: FINDING, see $log and $build_dir/findings; keep the input in" \
            "fuzz/regressions/$name once understood"
        grep -E -m 3 "violated|ERROR|runtime error" "$log" || true
        status=1
    fi
done
exit "$status"
