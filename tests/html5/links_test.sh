#!/usr/bin/env bash
# Follows the links of a batch written with --index --nav in headless
# Chromium, over HTTP from 127.0.0.1: from the contents page to each page and
# back, next from the first page to the last, previous back to the first. The
# batch's names need percent-encoding (a space, "#", "?", Chinese). Classic
# pages (declared UTF-8) and HTML5 pages alike.
# Usage: links_test.sh TXT2HTM. Exit 77 (skipped) without Chromium.
set -euo pipefail
TXT2HTM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/chromium_common.sh"

for kind in classic html5; do
  mkdir -p "$WORK/$kind"
  printf 'First Chapter\r\nbody one\r\n' >"$WORK/$kind/a.txt"
  printf '\r\n \r\n' >"$WORK/$kind/b c#?.txt"
  printf '第三章 终\r\n最后一行\r\n' >"$WORK/$kind/第三章.txt"
done
"$TXT2HTM" --charset=utf-8 --index --nav "$WORK/classic/a.txt" "$WORK/classic/b c#?.txt" \
  "$WORK/classic/第三章.txt"
"$TXT2HTM" --html5 --index --nav "$WORK/html5/a.txt" "$WORK/html5/b c#?.txt" \
  "$WORK/html5/第三章.txt"
cp "$HERE/links_driver.htm" "$WORK/driver.htm"

start_server

# The walk through the three pages, with each page's title: a classic title
# has no-break spaces, and the middle one has none in a classic page.
expected_walk() {
  local middle=$1 space=$2
  local first="a.htm | First${space}Chapter" last="第三章.htm | 第三章${space}终"
  cat <<WALK
contents -> $first
back -> index.htm | 目录
contents -> b c#?.htm | $middle
back -> index.htm | 目录
contents -> $last
back -> index.htm | 目录
first -> $first
next -> b c#?.htm | $middle
next -> $last
previous -> b c#?.htm | $middle
previous -> $first
DONE
WALK
}

failed=0
for kind in classic html5; do
  middle=htm文档 space=" "
  [ $kind = classic ] && middle= space=$(printf '\xc2\xa0')
  dom=$(timeout 120 "$CHROMIUM" --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$WORK/profile-$kind" --virtual-time-budget=60000 --dump-dom \
    "http://127.0.0.1:$PORT/driver.htm?folder=$kind" 2>/dev/null || true)
  walk=$(python3 -c '
import html, re, sys
found = re.search(r"<pre id=\"log\">(.*?)</pre>", sys.stdin.read(), re.S)
print(html.unescape(found.group(1)) if found else "no log")' <<<"$dom")
  if [ "$walk" = "$(expected_walk "$middle" "$space")" ]; then
    echo "$kind: every link leads where it should"
  else
    echo "$kind: the walk differs:"
    diff <(expected_walk "$middle" "$space") <(echo "$walk") || true
    failed=1
  fi
done
exit $failed
