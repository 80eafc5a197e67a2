#!/usr/bin/env bash
# Takes the screenshot of a contents page for the README and the help: the chapters of a short
# novel converted with txt2htm --html5 --index --nav, shown by headless
# Chromium.
# Usage: docs/screenshots/contents-page.sh [BUILD_DIR]
set -euo pipefail
OUT=$(cd "$(dirname "$0")" && pwd)
BUILD=$(realpath "${1:-$OUT/../../build}")
CHROMIUM=$(command -v chromium || command -v chromium-browser)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/novel"
printf '序章  雨夜\r\n那一夜的雨下得很大。\r\n' >"$WORK/novel/00 序章.txt"
printf '第一章  出发\r\n清晨，他背起行囊。\r\n' >"$WORK/novel/01 出发.txt"
printf '第二章  渡口\r\n%s\r\n' "$(printf '江水很宽。%.0s' $(seq 400))" >"$WORK/novel/02 渡口.txt"
printf '第三章  山中\r\n山路很长。\r\n' >"$WORK/novel/03 山中.txt"
printf '\r\n' >"$WORK/novel/04 notes.txt"
printf '尾声  归来\r\n他回来了。\r\n' >"$WORK/novel/05 尾声.txt"
"$BUILD/txt2htm" --html5 --lang=zh-CN --index --nav --page-color=FFFDF5 \
  --heading-color=8B0000 "$WORK"/novel/*.txt
"$CHROMIUM" --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
  --user-data-dir="$WORK/profile" --window-size=520,220 \
  --screenshot="$OUT/contents-page.png" "file://$WORK/novel/index.htm" 2>/dev/null
# The help shows it too.
cp "$OUT/contents-page.png" "$OUT/../help/contents-page.png"
echo "$OUT/contents-page.png"
