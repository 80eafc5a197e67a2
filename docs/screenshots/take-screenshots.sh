#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: the main window with two texts in
# its list, and the heading and text-size dialog, at scale factors 1, 1.5 and 2,
# and in English at 1 (main-window-en.png ...).
# Usage: docs/screenshots/take-screenshots.sh [BUILD_DIR]
set -euo pipefail
SELF=$(realpath "$0")
OUT=$(dirname "$SELF")
BUILD=$(realpath "${1:-$OUT/../../build}")
PROGRAM="$BUILD/quorvel-marlune"

# Each scale factor gets its own X server: 1 (main-window.png), then 1.5 and 2
# (main-window-1.5x.png ...) on a screen large enough for them.
if [ -z "${QM_SHOTS_UNDER_X:-}" ]; then
    export QM_SHOTS_UNDER_X=1
    QM_SHOTS_SCALE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$SELF" "$BUILD"
    for scale in 1.5 2; do
        QM_SHOTS_SCALE=$scale xvfb-run -a -s "-screen 0 2048x1536x24" "$SELF" "$BUILD"
    done
    QM_SHOTS_SCALE=1 QM_SHOTS_LANGUAGE=en xvfb-run -a -s "-screen 0 1024x768x24" "$SELF" "$BUILD"
    exit 0
fi
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
SCALE=${QM_SHOTS_SCALE:-1}
SUFFIX=""
if [ "$SCALE" != 1 ]; then
    export QT_SCALE_FACTOR=$SCALE
    SUFFIX="-${SCALE}x"
fi
# The window's language: Chinese as the C locale gives it, or English.
OPEN_TITLE='打开'
DIALOG_TITLE='对文本大小进行详细设置'
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
if [ "${QM_SHOTS_LANGUAGE:-}" = en ]; then
    export LANGUAGE=en LANG=en_US.UTF-8
    OPEN_TITLE='Open'
    DIALOG_TITLE='Text sizes'
    SUFFIX="$SUFFIX-en"
fi
# Logical pixels of the window in X's pixels.
px() { awk -v v="$1" -v k="$SCALE" 'BEGIN { printf "%d", v * k + 0.5 }'; }

WORK=/tmp/quorvel-marlune-demo
rm -rf "$WORK" && mkdir -p "$WORK"
trap 'kill "$PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
printf '第一章\n正文\n' >"$WORK/chapter1.txt"
printf 'Notes\nfor the meeting\n' >"$WORK/notes.txt"

wait_window() { timeout 20 xdotool search --sync --name "$1" | head -1; }

cd "$WORK"
"$PROGRAM" >/dev/null 2>&1 &
PID=$!
MAIN=$(wait_window '^Quorvel Marlune v1.10$')
xdotool mousemove --window "$MAIN" "$(px 99)" "$(px 181)" click 1
# Qt's own dialogs speak the window's language: the open dialog is "打开" or "Open".
OPEN=$(wait_window "^$OPEN_TITLE\$")
xdotool mousemove --window "$OPEN" 200 200
xdotool windowfocus --sync "$OPEN" 2>/dev/null || true
xdotool type --delay 20 '"chapter1.txt" "notes.txt"'
xdotool key Return
for _ in $(seq 100); do xdotool search --name "^$OPEN_TITLE\$" >/dev/null || break; sleep 0.1; done
xdotool mousemove "$(px 900)" "$(px 700)"
sleep 0.5
import -window "$MAIN" "$OUT/main-window$SUFFIX.png"

xdotool mousemove --window "$MAIN" "$(px 382)" "$(px 238)" click 1
DIALOG=$(wait_window "^$DIALOG_TITLE\$")
xdotool mousemove "$(px 900)" "$(px 700)"
sleep 0.5
import -window "$DIALOG" "$OUT/text-size-dialog$SUFFIX.png"
