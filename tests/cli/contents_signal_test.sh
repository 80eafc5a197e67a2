#!/usr/bin/env bash
# A signal while txt2htm writes a contents page (--index) leaves nothing
# behind: the folder holds the texts, their pages and either the old contents
# page or the new one, whole, and no temporary file. strace delivers the
# signal at an exact step: the contents page's write, the link that gives it
# its name, the rename over an older one. Those steps are found in a run
# without a signal (the last write, link and rename of a run are the contents
# page's).
# SIGINT asks txt2htm to cancel, which comes too late for a contents page
# already begun: it is finished. The exit status is shown, not checked: what
# this checks is what is left in the folder.
# Usage: contents_signal_test.sh TXT2HTM. Exit 77 (skipped) without strace.
set -euo pipefail
TXT2HTM=$1
command -v strace >/dev/null || { echo "skipped: no strace (scripts/setup.sh installs it)"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# LeakSanitizer cannot run under a tracer (a sanitizer build of txt2htm).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A fresh batch in folder $1; with $2 = old, an older contents page of ours
# is there already.
make_batch() {
  rm -rf "$1"
  mkdir -p "$1"
  printf 'First\r\none\r\n' >"$1/a.txt"
  printf 'Second\r\ntwo\r\n' >"$1/b c.txt"
  printf '第三\r\n三\r\n' >"$1/第三.txt"
  if [ "${2:-}" = old ]; then
    printf '<!-- Quorvel Marlune contents page -->\r\nold contents\r\n' >"$1/index.htm"
  fi
}

run_tool() {
  (cd "$1" && shift && "$TXT2HTM" --index --nav "$@" a.txt "b c.txt" 第三.txt)
}

# The number of the last call of syscall $2 in a run of the batch in $1 with
# options $3...
last_call() {
  local folder=$1 syscall=$2
  shift 2
  (cd "$folder" && strace -f -qq -o "$WORK/trace" -e trace="$syscall" \
    "$TXT2HTM" --index --nav "$@" a.txt "b c.txt" 第三.txt)
  grep -c "^[0-9]* *$syscall(" "$WORK/trace"
}

# The expected end: the pages and the contents page of a run without a signal.
make_batch "$WORK/clean"
run_tool "$WORK/clean"
clean_index=$(cat "$WORK/clean/index.htm")

failed=0
cases=0
# signal, step, whether an older contents page is there, more options
while read -r signal step old options; do
  [ -z "$signal" ] && continue
  cases=$((cases + 1))
  [ "$options" = "-" ] && options=
  name="$signal at the contents page's $step ($old${options:+, $options})"
  dir=$WORK/case
  make_batch "$dir" "$old"
  # shellcheck disable=SC2086
  n=$(last_call "$dir" "$step" $options)
  make_batch "$dir" "$old"
  before_index=$(cat "$dir/index.htm" 2>/dev/null || echo "none")
  set +e
  # shellcheck disable=SC2086
  (cd "$dir" && strace -f -qq -o /dev/null -e trace="$step" \
    -e inject="$step:signal=$signal:when=$n" \
    "$TXT2HTM" --index --nav $options a.txt "b c.txt" 第三.txt 2>/dev/null)
  status=$?
  set -e
  listing=$(cd "$dir" && ls -A | sort | tr '\n' ' ')
  expected="a.htm a.txt b c.htm b c.txt index.htm 第三.htm 第三.txt "
  after_index=$(cat "$dir/index.htm" 2>/dev/null || echo "none")
  problem=
  if [ "$after_index" = none ]; then
    expected="a.htm a.txt b c.htm b c.txt 第三.htm 第三.txt "
    [ "$before_index" = none ] || problem="the old contents page is gone"
  elif [ "$after_index" != "$clean_index" ] && [ "$after_index" != "$before_index" ]; then
    problem="the contents page is neither the old one nor the new one"
  fi
  [ "$listing" = "$expected" ] || problem="${problem:+$problem; }left: $listing"
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem (exit $status)"
    failed=1
  else
    kept=$([ "$after_index" = "$clean_index" ] && echo new || echo old)
    echo "ok   $name: exit $status, contents page: $([ "$after_index" = none ] && echo none || echo "$kept")"
  fi
done <<'CASES'
SIGTERM write fresh -
SIGTERM write old -
SIGHUP write old -
SIGQUIT write fresh -
SIGINT write old -
SIGTERM linkat fresh -
SIGTERM linkat old -
SIGTERM renameat old -
SIGTERM write old -j2
SIGTERM linkat old -j2
CASES
echo "$cases cases"
exit $failed
