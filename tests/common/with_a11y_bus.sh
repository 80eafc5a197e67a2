#!/bin/sh
# Runs a command with at-spi2-core's accessibility bus on the current session
# bus (a private one from dbus-run-session): the launcher owns org.a11y.Bus,
# which Qt's bridge looks for, and starts the bus with its registry at once.
# Usage: dbus-run-session -- with_a11y_bus.sh COMMAND [ARG...]
set -u
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    echo "with_a11y_bus.sh: $launcher: not found (install at-spi2-core)" >&2
    exit 1
fi
"$launcher" --launch-immediately --a11y=1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
# Qt's bridge asks for the bus once, at start: wait until the launcher owns it.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
tries=0
until owned; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "with_a11y_bus.sh: the accessibility bus did not start" >&2
        exit 1
    fi
    sleep 0.05
done
"$@"
