#!/usr/bin/env bash
# Instructions to the first painted frame, counted by callgrind under Xvfb,
# for the program and for the bare Qt window of bench/startup.sh. Unlike the
# wall-clock figures, the counts do not move with the machine's load.
# Usage: bench/startup_callgrind.sh [BUILD_DIR] [OUT_DIR]
#   (default build; the profiles are kept in OUT_DIR when given, for
#   callgrind_annotate)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=$(realpath "${1:-build}")
OUT=${2:-}

if [ -z "${QM_BENCH_UNDER_X:-}" ]; then
    export QM_BENCH_UNDER_X=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$BUILD" "$OUT"
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
[ -n "$OUT" ] && mkdir -p "$OUT"

# Runs one program under callgrind until its first frame has been reported,
# profiles everything up to that report (--dump-after the reporting
# function) and prints the instructions counted.
count() {
    local name=$1 program=$2 stamp="$WORK/$1.stamp" profile="$WORK/$1.out" pid
    # A first run without valgrind fills the file cache.
    QM_REPORT_FIRST_PAINT="$stamp.warm" "$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1000); do [ -s "$stamp.warm" ] && break; sleep 0.01; done
    kill "$pid"; wait "$pid" 2>/dev/null || true
    QM_REPORT_FIRST_PAINT="$stamp" valgrind --tool=callgrind --dump-after='*WriteFirstPaintTimes*' \
        --callgrind-out-file="$profile" "$program" >/dev/null 2>"$WORK/$name.log" &
    pid=$!
    for _ in $(seq 1200); do [ -s "$stamp" ] && break; sleep 0.05; done
    [ -s "$stamp" ] || { kill "$pid"; echo "$name: no first paint within a minute" >&2; exit 1; }
    for _ in $(seq 200); do [ -s "$profile.1" ] && break; sleep 0.05; done
    kill "$pid"; wait "$pid" 2>/dev/null || true
    [ -n "$OUT" ] && cp "$profile.1" "$OUT/$name.callgrind"
    sed -n 's/^summary: *//p' "$profile.1"
}

program=$(count program "$BUILD/quorvel-marlune")
baseline=$(count baseline "$BUILD/bench/bench_blank_window")
awk -v p="$program" -v b="$baseline" 'BEGIN {
    printf "instructions to the first painted frame (callgrind):\n"
    printf "  quorvel-marlune          %7.1f M\n", p / 1e6
    printf "  bare Qt window           %7.1f M\n", b / 1e6
    printf "  ratio                    %7.2f\n", p / b
}'
