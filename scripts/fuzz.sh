#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz/ for SECONDS each (default 60), two at
# a time, built with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/. Each target starts from its seed
# corpus and regression inputs (neither is changed: new inputs go to
# build-fuzz/corpus/NAME/, findings to build-fuzz/findings/NAME/). Prints each
# target's executions, coverage and findings; fails if there is a finding.
# A finding that shows a fault: mend the fault, then copy the input into
# tests/fuzz/regressions/NAME/ so that CTest replays it from then on.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (QM_FUZZ_JOBS: targets at once)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
shift || true
JOBS=${QM_FUZZ_JOBS:-2}
BUILD=build-fuzz

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQM_FUZZ=ON >/dev/null
mapfile -t LIST <"$BUILD/fuzz-targets.txt"
TARGETS=()
for line in "${LIST[@]}"; do
    name=${line%% *}
    if (($# == 0)) || [[ " $* " == *" $name "* || " $* " == *" ${name#fuzz_} "* ]]; then
        TARGETS+=("$line")
    fi
done
((${#TARGETS[@]})) || { echo "fuzz.sh: no such target: $*" >&2; exit 2; }
cmake --build "$BUILD" --parallel 2 --target "${TARGETS[@]%% *}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_target() {
    local name=$1 corpus=$2 regressions=$3
    local work=$BUILD/corpus/$name findings=$BUILD/findings/$name/
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    local seeds=("$corpus")
    [ -d "$regressions" ] && seeds+=("$regressions")
    "$BUILD/tests/fuzz/$name" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings" \
        "$work" "${seeds[@]}" >"$BUILD/$name.log" 2>&1 || true
}

echo "fuzzing ${#TARGETS[@]} targets for $SECONDS_EACH s each, $JOBS at a time"
running=0
for line in "${TARGETS[@]}"; do
    read -r name corpus regressions <<<"$line"
    run_target "$name" "$corpus" "$regressions" &
    running=$((running + 1))
    if ((running >= JOBS)); then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

found=0
printf '%-30s %14s %10s %10s %8s %9s\n' target executions coverage features corpus findings
for line in "${TARGETS[@]}"; do
    read -r name _ <<<"$line"
    log=$BUILD/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
    n=$(find "$BUILD/findings/$name" -type f | wc -l)
    grep -qE 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error|check failed' "$log" &&
        ((n == 0)) && n=1
    found=$((found + n))
    printf '%-30s %14s %10s %10s %8s %9s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" \
        "${corp:-?}" "$n"
done
if ((found)); then
    echo "findings: see $BUILD/findings/ and $BUILD/*.log"
    exit 1
fi
echo "no finding"
