# Shared by scripts/test.sh and scripts/sanitize.sh (sourced): builds with
# sanitizers and a CTest run that fails on any sanitizer report. Reports go to
# files (also those of programs that tests start, whose exit status a test may
# expect to be a failure anyway) and are printed at the end.
ROOT=$(pwd)

# sanitizer_build DIR SANITIZERS [TARGET...] [-- CMAKE_OPTION...]
sanitizer_build() {
    local dir=$1 sanitize=$2
    shift 2
    local targets=() options=()
    while (($#)) && [ "$1" != -- ]; do targets+=("$1"); shift; done
    (($#)) && shift && options=("$@")
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
        -DQM_SANITIZE="$sanitize" "${options[@]}" >/dev/null
    if ((${#targets[@]})); then
        cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" --parallel "$(nproc)"
    fi
}

# sanitized_ctest DIR SANITIZERS [CTEST_OPTION...]
sanitized_ctest() {
    local dir=$1 sanitize=$2
    shift 2
    local reports=$ROOT/$dir/sanitizer-reports
    rm -rf "$reports"
    mkdir -p "$reports"
    local supp=$ROOT/tests/sanitizers
    local status=0
    # QM_TEST_SESSION_BUS: tests under X get a session bus of their own
    # (tests/common/xvfb_run.sh says why). Qt's libraries are not built with
    # ThreadSanitizer: what they do inside (their thread pool's image work
    # during a paint) is left out, our code's accesses are all checked.
    QM_TEST_SESSION_BUS=1 \
        ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:detect_odr_violation=2" \
        LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1" \
        TSAN_OPTIONS="log_path=$reports/tsan:halt_on_error=1:ignore_noninstrumented_modules=1:suppressions=$supp/tsan.supp" \
        ctest --test-dir "$dir" --output-on-failure --timeout 600 -j "$(nproc)" "$@" || status=1
    if compgen -G "$reports/*" >/dev/null; then
        echo "sanitizer reports ($sanitize):"
        cat "$reports"/*
        status=1
    fi
    return $status
}
