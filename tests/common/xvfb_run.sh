#!/usr/bin/env bash
# Runs a command on a private Xvfb display and ends the server after it.
# Xvfb chooses a free display number itself (-displayfd), so tests started side
# by side never claim the same one, as two `xvfb-run -a` started together can.
# Usage: xvfb_run.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
set -euo pipefail

server_args=()
while (($#)); do
  case $1 in
    -s) read -r -a server_args <<<"$2"; shift 2 ;;
    *) break ;;
  esac
done
(($#)) || { echo "usage: xvfb_run.sh [-s ARGS] COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number and a line end once it accepts connections.
# -noreset: a server resets when its last client leaves, and a test's clients
# come and go (xdotool, xprop, the window manager): one that connects while
# the server resets is refused, and what the last one left (root properties)
# would be gone.
Xvfb -displayfd 3 -nolisten tcp -noreset "${server_args[@]}" 3>"$work/display" 2>"$work/log" &
xvfb_pid=$!
for _ in $(seq 200); do
  grep -q $'\n' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if ! grep -q $'\n' "$work/display" 2>/dev/null; then
  echo "xvfb_run.sh: Xvfb did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi

export DISPLAY=":$(head -n 1 "$work/display")"
# Under the sanitizers (QM_TEST_SESSION_BUS=1) the command gets a session bus
# of its own. Without one, libdbus forks dbus-launch from the program's bus
# thread; with GCC 12's AddressSanitizer, a fork while another thread
# allocates leaves the child stuck in malloc before its exec (the allocator's
# lock is copied taken), and the program waits for its bus for ever.
if [ -n "${QM_TEST_SESSION_BUS:-}" ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  set -- dbus-run-session -- "$@"
fi
status=0
"$@" || status=$?
# A failure says whether the server was still there, with what it logged.
if [ "$status" -ne 0 ]; then
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "xvfb_run.sh: Xvfb on $DISPLAY was still running" >&2
  else
    echo "xvfb_run.sh: Xvfb on $DISPLAY had ended" >&2
  fi
  cat "$work/log" >&2
fi
exit "$status"
