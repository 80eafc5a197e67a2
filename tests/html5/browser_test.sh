#!/usr/bin/env bash
# Renders HTML5 pages of a UTF-8, a GBK and a UTF-16 text, and of a Big5, a
# Shift_JIS, a windows-1251 and a UTF-16 text without a byte-order mark
# (their encodings found, none named), in headless Chromium, served from
# 127.0.0.1 without a charset in the Content-Type (as most static hosting
# serves them), and looks for each text's phrase in the DOM.
# Usage: browser_test.sh TXT2HTM. Exit 77 (skipped) without Chromium.
set -euo pipefail
TXT2HTM=$1
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/chromium_common.sh"

PHRASE='中文网页测试'
printf 'Title\r\n%s\r\n' "$PHRASE" >"$WORK/utf8.txt"
printf 'Title\r\n%s\r\n' "$PHRASE" | iconv -f UTF-8 -t GBK >"$WORK/gbk.txt"
{ printf '\xff\xfe'; printf 'Title\r\n%s\r\n' "$PHRASE" | iconv -f UTF-8 -t UTF-16LE; } >"$WORK/utf16.txt"
# name, encoding, a sentence in it, the phrase of it looked for.
OTHERS=(
  "big5|BIG5|這是一個簡單的文字檔案，用來測試網頁轉換程式是否能正確辨識編碼。|正確辨識編碼"
  "sjis|SHIFT_JIS|これは文字コードの判定を試すための簡単なテキストファイルです。|簡単なテキスト"
  "cp1251|CP1251|Это простой текстовый файл для проверки определения кодировки.|определения кодировки"
  "utf16nomark|UTF-16LE|$PHRASE，这是一个简单的文本文件。|$PHRASE"
)
for other in "${OTHERS[@]}"; do
  IFS='|' read -r name encoding sentence _ <<<"$other"
  printf 'Title\r\n%s\r\n' "$sentence" | iconv -f UTF-8 -t "$encoding" >"$WORK/$name.txt"
done
"$TXT2HTM" --html5 --lang=zh-CN "$WORK/utf8.txt" "$WORK/gbk.txt" "$WORK/utf16.txt"
"$TXT2HTM" --html5 "$WORK/big5.txt" "$WORK/sjis.txt" "$WORK/cp1251.txt" "$WORK/utf16nomark.txt"

start_server
# The server's header, for the record: no charset.
python3 - "$PORT" <<'PY'
import sys, urllib.request
with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/utf8.htm") as r:
    print("Content-Type:", r.headers["Content-Type"])
    assert "charset" not in r.headers["Content-Type"].lower()
PY

failed=0
PAGES=("utf8|$PHRASE" "gbk|$PHRASE" "utf16|$PHRASE")
for other in "${OTHERS[@]}"; do
  IFS='|' read -r name _ _ phrase <<<"$other"
  PAGES+=("$name|$phrase")
done
for page in "${PAGES[@]}"; do
  IFS='|' read -r name phrase <<<"$page"
  dom=$(timeout 120 "$CHROMIUM" --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$WORK/profile-$name" --dump-dom "http://127.0.0.1:$PORT/$name.htm" 2>/dev/null || true)
  if grep -q "$phrase" <<<"$dom"; then
    echo "$name: found the phrase"
  else
    echo "$name: the phrase is not in the DOM:"
    head -c 2000 <<<"$dom"
    failed=1
  fi
done
exit $failed
