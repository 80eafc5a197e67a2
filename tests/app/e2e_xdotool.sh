#!/usr/bin/env bash
# End-to-end check with real X input: start the program, add two texts through
# the real open dialog (titled "打开": Qt's own dialogs speak Chinese, as the window does in the C locale), convert,
# dismiss the completion message, check both pages on disk against the
# command-line converter's, drag the window by its caption and close it with
# the title bar's close button. The convert button must show its mouse-on look
# under the pointer and its pressed look while held.
# With QM_E2E_SCALE set (1.5) the program runs at that scale factor and every
# position is given in the window's logical pixels scaled to X's.
# Usage (under an X server, e.g. xvfb-run -a): e2e_xdotool.sh PROGRAM TXT2HTM
set -euo pipefail

PROGRAM=$(realpath "$1")
TXT2HTM=$(realpath "$2")
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0
if [ -n "${QM_E2E_SCALE:-}" ]; then export QT_SCALE_FACTOR=$QM_E2E_SCALE; fi

source "$(dirname "$(realpath "$0")")/e2e_common.sh"

# The colour of one pixel of a window, in X's pixels.
pixel_at() { import -window "$1" -crop "1x1+$2+$3" +repage txt:- 2>/dev/null | sed -n '2s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'; }

window_pos() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }

mkdir -p "$WORK/texts" "$WORK/expected"
printf 'First text\n  with  spaces\tand a tab\n\nend\n' >"$WORK/texts/a.txt"
printf 'Second text\r\nline two\r\n' >"$WORK/texts/b.txt"
cp "$WORK/texts/"*.txt "$WORK/expected/"
"$TXT2HTM" "$WORK/expected/a.txt" "$WORK/expected/b.txt"

cd "$WORK/texts"
start_program

choose_texts "\"$WORK/texts/a.txt\" \"$WORK/texts/b.txt\""

eval "$(xdotool getwindowgeometry --shell "$MAIN")"
[ "$WIDTH" -eq "$(px 720)" ] && [ "$HEIGHT" -eq "$(px 328)" ] ||
    fail "the window is $WIDTH x $HEIGHT, not $(px 720) x $(px 328)"

# "转换为htm文件" at (303, 168), 89 x 27: a point of its face left of the
# caption shows the normal, mouse-on and pressed pictures in turn.
FACE_X=$(px 309) FACE_Y=$(px 172)
xdotool mousemove --window "$MAIN" "$(px 600)" "$(px 300)"
NORMAL=$(pixel_at "$MAIN" "$FACE_X" "$FACE_Y")
[ -n "$NORMAL" ] || fail "cannot read the window's pixels"
xdotool mousemove --window "$MAIN" "$(px 348)" "$(px 181)"
looks_changed() { [ "$(pixel_at "$MAIN" "$FACE_X" "$FACE_Y")" != "$1" ]; }
wait_until looks_changed "$NORMAL" || fail "the convert button shows no mouse-on look"
MOUSEON=$(pixel_at "$MAIN" "$FACE_X" "$FACE_Y")
xdotool mousedown 1
wait_until looks_changed "$MOUSEON" || fail "the convert button shows no pressed look"
PRESSED=$(pixel_at "$MAIN" "$FACE_X" "$FACE_Y")
[ "$PRESSED" != "$NORMAL" ] || fail "the pressed look is the normal one"
xdotool mouseup 1
MSG=$(wait_window '^提示$')
[ -n "$MSG" ] || fail "no completion message"
# Its one button "OK" stands at the bottom right of the message window.
eval "$(xdotool getwindowgeometry --shell "$MSG")"
xdotool mousemove --window "$MSG" $((WIDTH - $(px 60))) $((HEIGHT - $(px 33))) click 1
if ! wait_until window_gone '^提示$'; then
    xdotool key --window "$MSG" Return
    wait_until window_gone '^提示$' || fail "the completion message did not close"
fi

for page in a b; do
    [ -f "$WORK/texts/$page.htm" ] || fail "no page $page.htm"
    cmp "$WORK/texts/$page.htm" "$WORK/expected/$page.htm" || fail "page $page.htm differs"
done

# Drag the window by its caption 60 pixels right and 45 down (X's pixels;
# whole logical pixels at 1.5 too).
read -r X0 Y0 < <(window_pos "$MAIN")
GRIP_X=$(px 300) GRIP_Y=$(px 15)
xdotool mousemove --window "$MAIN" "$GRIP_X" "$GRIP_Y" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$MAIN" $((GRIP_X + step * 10)) $((GRIP_Y + step * 6))
done
xdotool mousemove $((X0 + GRIP_X + 60)) $((Y0 + GRIP_Y + 45))
moved() { read -r X Y < <(window_pos "$MAIN"); [ "$X" -eq $((X0 + 60)) ] && [ "$Y" -eq $((Y0 + 45)) ]; }
wait_until moved || fail "the window did not follow the drag: $(window_pos "$MAIN"), from $X0 $Y0"
xdotool mouseup 1

# The title bar's close button: the rightmost button, near the right edge.
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
xdotool mousemove --window "$MAIN" $((WIDTH - $(px 11))) "$(px 11)" click 1
wait_until window_gone '^Quorvel Marlune v1.10$' || fail "the close button did not close the window"
for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
wait "$PID" || fail "the program exited with $?"
PID=""
echo "PASS"
