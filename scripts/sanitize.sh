#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan-full/), then the threaded tests (the window's run and its cancel,
# the engine's run control, txt2htm with -j and its interrupt) built with
# ThreadSanitizer (build-tsan/). Fails on any report, also from a program a
# test starts, and on any failing test. Run it before ending a change to
# threads, the engine or the skin's memory handling.
# Usage: scripts/sanitize.sh [asan|tsan]   (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer_env.sh
WHICH=${1:-both}
export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0

# The tests that run threads: the engine's run control and txt2htm's workers
# and interrupt first (a small build), then the window's run and its cancel.
THREADED_ENGINE='^(RunControlTest|Moments/CancelMoments|Txt2htmProgress)\.|^Txt2htm\.Parallel'
THREADED_WINDOW='^(ConvertRunTest|Ways/CancelWays|SessionBusAhead)\.'

status=0
if [ "$WHICH" != tsan ]; then
    echo "== AddressSanitizer + UndefinedBehaviorSanitizer: the whole suite"
    sanitizer_build build-asan-full address,undefined
    sanitized_ctest build-asan-full address,undefined || status=1
fi
if [ "$WHICH" != asan ]; then
    echo "== ThreadSanitizer: the threaded tests of the engine and txt2htm"
    sanitizer_build build-tsan thread convert_test txt2htm_test
    sanitized_ctest build-tsan thread -R "$THREADED_ENGINE" || status=1
    echo "== ThreadSanitizer: the window's run and cancel"
    sanitizer_build build-tsan thread app_test app_sessionbusahead_test
    sanitized_ctest build-tsan thread -R "$THREADED_WINDOW" || status=1
fi
exit $status
