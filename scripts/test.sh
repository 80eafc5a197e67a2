#!/usr/bin/env bash
# Sets up (installs what is missing), builds, and runs every test with CTest;
# then builds the engine, txt2htm and their tests (the fuzz replays included)
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# them, failing on any sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0
status=0
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)" || status=1

source scripts/sanitizer_env.sh
sanitizer_build build-asan address,undefined -- -DQM_ENGINE_ONLY=ON
sanitized_ctest build-asan address,undefined || status=1
exit $status
