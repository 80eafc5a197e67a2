#!/usr/bin/env bash
# A long run from the window under a window manager, with real X input: the
# window answers every _NET_WM_PING for the whole run, the progress window
# appears, its bar advances, its cancel button lights up under the pointer,
# the page comes out as the command-line converter's, and a second run
# cancelled from its progress window keeps the old page.
# Usage (under an X server): e2e_progress.sh PROGRAM TXT2HTM XPROBE [TEXT_MIB [LIMIT_MS]]
# The test gives a program whose engine QM_THROTTLE_US slows down, and no
# limit: a ping or the hover look only has to come, on any machine, however
# loaded (within 5 s). The bench (bench/window_ping.sh) gives the real
# program, a 2 GiB text and the figure the window is held to (200 ms).
set -euo pipefail

PROGRAM=$(realpath "$1")
TXT2HTM=$(realpath "$2")
XPROBE=$(realpath "$3")
TEXT_MIB=${4:-8}
PING_LIMIT=${5:-5000}
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0

source "$(dirname "$(realpath "$0")")/e2e_common.sh"
# The run may take a while: waits last up to 60 s.
WAIT_SECONDS=60


start_window_manager

mkdir -p "$WORK/texts" "$WORK/expected"
# The text is made here, on the file system the run reads from.
head -c $((TEXT_MIB * 1024 * 1024)) /dev/zero | tr '\0' 'x' | fold -w 79 >"$WORK/texts/big.txt"
cp "$WORK/texts/big.txt" "$WORK/expected/"
START=$(date +%s.%N)
"$TXT2HTM" "$WORK/expected/big.txt"
TOOL_SECONDS=$(echo "$(date +%s.%N) - $START" | bc)
printf 'old page\r\n' >"$WORK/texts/big.htm"

cd "$WORK/texts"
start_program

choose_texts "\"$WORK/texts/big.txt\""

"$XPROBE" ping "$MAIN" "$PING_LIMIT" "$WORK/stop-pinging" >"$WORK/ping.log" 2>&1 &
PINGER=$!
HELPERS=$PINGER

# "转换为htm文件".
START=$(date +%s.%N)
xdotool mousemove --window "$MAIN" 348 181 click 1
PROGRESS=$(wait_window '^正在转换$')
[ -n "$PROGRESS" ] || fail "the progress window did not appear"

# The bar (16, 80, 326 x 16 in the window) advances, twice (the first change
# may be the window's first paint).
for _ in 1 2; do
    "$XPROBE" changes "$PROGRESS" 326x16+16+80 5000 2>/dev/null || fail "the progress bar did not advance"
done

# The cancel button (143, 110, 73 x 25) takes its hover look when the
# pointer comes onto it.
"$XPROBE" changes "$PROGRESS" 73x25+143+110 "$PING_LIMIT" 179 122 >"$WORK/hover.log" ||
    fail "the cancel button did not light up within $PING_LIMIT ms: $(cat "$WORK/hover.log")"
# Away again, so that the run is not cancelled by a stray click.
xdotool mousemove --window "$MAIN" 5 200

# The message, polled: xdotool's own wait (--sync) gives up when a window it
# looks at goes away meanwhile, as the progress window does at the end.
message_shown() {
    MSG=$(xdotool search --name '^提示$' 2>/dev/null | head -1)
    [ -n "$MSG" ]
}
WAIT_SECONDS=600 wait_until message_shown || fail "no completion message"
WINDOW_SECONDS=$(echo "$(date +%s.%N) - $START" | bc)
window_gone '^正在转换$' || fail "the progress window is still there with the message"
touch "$WORK/stop-pinging"
wait "$PINGER" || PING_FAILED=1
PINGER=""
HELPERS=""
cat "$WORK/ping.log"
[ -z "${PING_FAILED:-}" ] || fail "the window did not answer every ping within $PING_LIMIT ms"

xdotool key --window "$MSG" Return
wait_until window_gone '^提示$' || fail "the completion message did not close"
cmp "$WORK/texts/big.htm" "$WORK/expected/big.htm" || fail "the page differs from txt2htm's"

# A second run, cancelled by a click on "取消" once its bar moves: the old
# page stays and nothing is left beside it.
printf 'old page\r\n' >"$WORK/texts/big.htm"
xdotool mousemove --window "$MAIN" 348 181 click 1
PROGRESS=$(wait_window '^正在转换$')
[ -n "$PROGRESS" ] || fail "the progress window did not appear for the second run"
"$XPROBE" changes "$PROGRESS" 326x16+16+80 5000 >/dev/null 2>&1 ||
    fail "the progress bar did not advance in the second run"
xdotool mousemove --window "$PROGRESS" 179 122 click 1
wait_until message_shown || fail "no message after the cancel"
wait_until window_gone '^正在转换$' || fail "the progress window stayed after the cancel"
xdotool key --window "$MSG" Return
wait_until window_gone '^提示$' || fail "the cancel message did not close"
[ "$(cat "$WORK/texts/big.htm")" = $'old page\r' ] || fail "the cancelled run replaced the page"
[ "$(ls -A "$WORK/texts" | tr '\n' ' ')" = "big.htm big.txt " ] ||
    fail "the cancelled run left files behind: $(ls -A "$WORK/texts")"

echo "hover look of the cancel button: $(cat "$WORK/hover.log") the pointer came"
echo "text ${TEXT_MIB} MiB: window $(printf '%.2f' "$WINDOW_SECONDS") s (until the message), txt2htm $(printf '%.2f' "$TOOL_SECONDS") s"
xdotool key --window "$MAIN" alt+F4 2>/dev/null || true
echo "PASS"
