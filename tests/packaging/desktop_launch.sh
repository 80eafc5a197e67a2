#!/usr/bin/env bash
# The installed desktop entry as the desktop uses it: installed under a
# private prefix, the program is started on a private session bus by the
# D-Bus activation call that launchers make for a DBusActivatable entry
# (the bus starts it through the installed service), and the window's
# WM_CLASS is the entry's StartupWMClass.
# Usage (under an X server, e.g. xvfb-run -a): desktop_launch.sh BUILD_DIR
set -euo pipefail

BUILD=$(realpath "$1")
if [ -z "${QM_UNDER_PRIVATE_BUS:-}" ]; then
    ROOT=$(mktemp -d)
    trap 'rm -rf "$ROOT"' EXIT
    cmake --install "$BUILD" --prefix "$ROOT/usr" >/dev/null
    # The bus finds the service in XDG_DATA_HOME and starts the program with
    # the environment it was started with; gio takes an entry whose program
    # is on the path.
    status=0
    PATH="$ROOT/usr/bin:$PATH" QM_UNDER_PRIVATE_BUS="$ROOT" XDG_DATA_HOME="$ROOT/usr/share" QT_QPA_PLATFORM=xcb \
        QT_ENABLE_HIGHDPI_SCALING=0 dbus-run-session -- "$0" "$BUILD" || status=$?
    exit "$status"
fi
ROOT=$QM_UNDER_PRIVATE_BUS
ID=org.quorvel.Marlune
DESKTOP="$ROOT/usr/share/applications/$ID.desktop"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
wait_until() {
    for _ in $(seq 200); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
windows() { xdotool search --onlyvisible --name '^Quorvel Marlune v1.10$' 2>/dev/null || true; }
one_window() { [ "$(windows | wc -l)" -eq 1 ]; }
cleanup() {
    local pid
    for window in $(windows); do
        pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

printf 'a\n' >"$ROOT/a.txt"
gdbus call --session --dest "$ID" --object-path /org/quorvel/Marlune \
    --method org.freedesktop.Application.Open "['file://$ROOT/a.txt']" '{}' >/dev/null ||
    fail "the activation call failed"
wait_until one_window || fail "no window after the activation call"
WINDOW=$(windows)
CLASS=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP")
[ -n "$CLASS" ] || fail "the entry has no StartupWMClass"
xprop -id "$WINDOW" WM_CLASS | grep -q ", \"$CLASS\"$" ||
    fail "WM_CLASS $(xprop -id "$WINDOW" WM_CLASS) does not end in the entry's \"$CLASS\""

# The bus started the installed program through the installed service.
PID=$(xdotool getwindowpid "$WINDOW")
COMMAND=$(tr '\0' ' ' <"/proc/$PID/cmdline")
[ "$COMMAND" = "$ROOT/usr/bin/quorvel-marlune --gapplication-service " ] ||
    fail "the window's program was started as: $COMMAND"

echo PASS
