#!/bin/sh
# The include check catches what it is there for: each case copies the
# layers, adds one offending include and expects the check to fail naming
# it; the untouched copy passes.
# Usage: check_includes_test.sh SOURCE_FOLDER
set -eu
root=${1:?usage: check_includes_test.sh SOURCE_FOLDER}
check=$(dirname "$0")/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fresh_copy() {
    rm -rf "$work/src"
    mkdir "$work/src"
    for layer in convert cli platform skin app tools bench; do
        cp -r "$root/$layer" "$work/src/$layer"
    done
    mkdir "$work/src/docs"
    cp "$root/docs/architecture.md" "$work/src/docs/"
}

# expect_failure NAME FILE INCLUDE EXPECTED: adds the include to the file and
# expects the check to fail with the expected text in its report.
expect_failure() {
    expect_failure_with "$1" "$2" "#include \"$3\"" "$4"
}

# expect_failure_with NAME FILE LINE EXPECTED: the same with any line added.
expect_failure_with() {
    fresh_copy
    printf '%s\n' "$3" >>"$work/src/$2"
    if out=$(sh "$check" "$work/src" 2>&1); then
        echo "FAIL: $1: the check passed"
        status=1
    elif ! printf '%s\n' "$out" | grep -qF "$4"; then
        echo "FAIL: $1: the report does not name it:"
        printf '%s\n' "$out"
        status=1
    else
        echo "ok: $1"
    fi
}

fresh_copy
if ! sh "$check" "$work/src" >/dev/null; then
    echo "FAIL: the untouched sources do not pass"
    status=1
fi
expect_failure "a control includes an accessibility header" \
    skin/vekbutton.cpp vekaccessiblesupport.h "skin/vekbutton.cpp"
expect_failure "a header includes one that includes it back" \
    skin/vektitlebar.h vekform.h "vekform <-> vektitlebar"
expect_failure "a source includes a header that includes its own" \
    skin/frmmessage.cpp vekdlg.h "frmmessage <-> vekdlg"
expect_failure "skin includes the program" skin/vekform.cpp unit1.h "skin/vekform.cpp"
expect_failure "an include the architecture's table does not show" \
    cli/main.cpp pagefile.h "the include table is not the sources'"
expect_failure_with "a class befriends a class of another file of its unit" \
    skin/vektitlebar.h "struct TvekPeek
{
    friend class TvekTitleBarButton;
};" \
    "skin/vektitlebar.h:"
exit $status
