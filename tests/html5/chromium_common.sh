# Shared by the tests that read pages in headless Chromium over HTTP: finds
# Chromium (or skips with 77), makes the work folder $WORK removed at the end,
# and start_server serves $WORK from 127.0.0.1 without a charset in the
# Content-Type, setting $PORT.
# Sourced after HERE is set.
CHROMIUM=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$CHROMIUM" ]; then
  echo "skipped: no chromium (Debian's chromium package; scripts/setup.sh installs it)"
  exit 77
fi
command -v python3 >/dev/null || { echo "skipped: no python3"; exit 77; }

WORK=$(mktemp -d)
SERVER=
cleanup() {
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_server() {
  python3 "$HERE/nocharset_server.py" "$WORK" >"$WORK/port" 2>"$WORK/server.log" &
  SERVER=$!
  for _ in $(seq 100); do
    [ -s "$WORK/port" ] && break
    sleep 0.1
  done
  PORT=$(cat "$WORK/port")
  [ -n "$PORT" ] || { echo "the server did not start"; exit 1; }
}
