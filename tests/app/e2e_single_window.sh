#!/usr/bin/env bash
# One window per user and display, through the paths the desktop uses: the
# D-Bus activation call, the desktop entry's Exec line run by `gio launch`,
# and the program started again from a terminal. Sets up a desktop entry and a
# session-bus service for the built program in a private data folder, then
# runs e2e_single_window.py on a private session bus with the accessibility
# bus, which reads the list.
# Usage (under an X server, e.g. xvfb-run -a): e2e_single_window.sh PROGRAM DESKTOP_FILE
set -euo pipefail

PROGRAM=$(realpath "$1")
DESKTOP=$(realpath "$2")
HERE=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/qm-single-XXXXXX")
trap 'rm -rf "$WORK"' EXIT

ID=org.quorvel.Marlune
mkdir -p "$WORK/share/applications" "$WORK/share/dbus-1/services"
sed "s|^Exec=quorvel-marlune |Exec=$PROGRAM |" "$DESKTOP" >"$WORK/share/applications/$ID.desktop"
printf '[D-BUS Service]\nName=%s\nExec=%s --gapplication-service\n' "$ID" "$PROGRAM" \
    >"$WORK/share/dbus-1/services/$ID.service"

# The bus starts the program with the environment it was started with.
export XDG_DATA_HOME="$WORK/share" QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
cd "$WORK"
dbus-run-session -- "$HERE/../common/with_a11y_bus.sh" \
    /usr/bin/python3 "$HERE/e2e_single_window.py" "$PROGRAM" "$WORK"
