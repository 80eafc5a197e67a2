#!/usr/bin/env bash
# The command line of the program with real X: two texts named on it are in
# the list at start-up (converting gives both pages), Qt's own options work,
# help, the version and usage errors answer with no display at all, and a
# start where no display opens says so.
# Usage (under an X server, e.g. xvfb-run -a): e2e_arguments.sh PROGRAM
set -euo pipefail

PROGRAM=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/e2e_common.sh"

# No display: neither X nor Wayland, and no platform chosen.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" "$@"; }
version=$(no_display --version) || fail "--version exited with $?"
[[ $version =~ ^quorvel-marlune\ [0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"
help=$(no_display --help) || fail "--help exited with $?"
[[ $help == Usage:\ quorvel-marlune* ]] || fail "--help printed '$help'"
no_display -h >/dev/null || fail "-h exited with $?"
status=0
QT_QPA_PLATFORM=offscreen "$PROGRAM" --bogus >/dev/null 2>"$WORK/bogus.err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited with $status"
grep -q "^Try 'quorvel-marlune --help'.$" "$WORK/bogus.err" || fail "no hint after a usage error"
# Without a display an unknown option is still a usage error, also beside
# Qt's own options, which are not.
for args in "--bogus" "-platform xcb --bogus" "--display :99 -name qm --bogus a.txt"; do
    status=0
    # shellcheck disable=SC2086 # the options are split on purpose
    no_display $args >/dev/null 2>"$WORK/bogus.err" || status=$?
    [ "$status" -eq 2 ] || fail "'$args' without a display exited with $status"
    grep -q "^quorvel-marlune: unknown option '--bogus'$" "$WORK/bogus.err" ||
        fail "'$args' without a display said: $(cat "$WORK/bogus.err")"
done

# Started with a file where no display can be opened (none named, or one
# with no X server behind it): one line in the style of a usage error and
# status 1, not Qt's abort.
printf 'Text\n' >"$WORK/nodisplay.txt"
for args in "" "-display :4093"; do
    status=0
    # shellcheck disable=SC2086 # the options are split on purpose
    no_display $args "$WORK/nodisplay.txt" >"$WORK/nodisplay.out" 2>"$WORK/nodisplay.err" ||
        status=$?
    [ "$status" -eq 1 ] || fail "'$args FILE' without a display exited with $status"
    expected="quorvel-marlune: cannot open display${args:+: ${args#-display }}"
    [ "$(cat "$WORK/nodisplay.err")" = "$expected" ] ||
        fail "'$args FILE' without a display said: $(cat "$WORK/nodisplay.err")"
    [ ! -s "$WORK/nodisplay.out" ] || fail "'$args FILE' without a display printed to stdout"
done

export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
printf 'First\n' >"$WORK/a.txt"
printf 'Second\n' >"$WORK/b.txt"
cd "$WORK"
# Qt's options still work: the display, and the X11 instance name of
# WM_CLASS (its class stays the program's).
env -u DISPLAY "$PROGRAM" -display "$DISPLAY" -name qm-instance a.txt b.txt >"$WORK/program.log" 2>&1 &
PID=$!
MAIN=$(wait_window '^Quorvel Marlune v1.10$' --onlyvisible)
[ -n "$MAIN" ] || fail "the main window did not appear with -display"
xdotool search --classname '^qm-instance$' | grep -qx "$MAIN" || fail "-name did not name the instance"
xdotool search --class '^quorvel-marlune$' | grep -qx "$MAIN" || fail "WM_CLASS class is not quorvel-marlune"

# "转换为htm文件" at (303, 168), 89 x 27, on the panel at (1, 0).
xdotool mousemove --window "$MAIN" 348 181 click 1
MSG=$(wait_window '^提示$')
[ -n "$MSG" ] || fail "no completion message: the list was empty"
for page in a b; do
    [ -f "$WORK/$page.htm" ] || fail "no page $page.htm: $page.txt was not in the list"
done
xdotool key --window "$MSG" Return
wait_until window_gone '^提示$' || true
kill "$PID"
wait "$PID" 2>/dev/null || true
PID=""
echo PASS
