#!/usr/bin/env bash
# Checks the HTML5 pages of a generated corpus of texts, in every combination
# of the page options, alone and as a batch with its contents page and links
# (--index --nav), with the W3C Nu validator (vnu.jar on Java), all pages
# in one run of the validator: no error may be reported. Prints the number of
# pages and the warnings by kind.
# Usage: validate_test.sh TXT2HTM VNU_JAR. Exit 77 (skipped) without them.
set -euo pipefail
TXT2HTM=$1
VNU_JAR=$2
command -v java >/dev/null || { echo "skipped: no java (default-jre-headless; scripts/setup.sh installs it)"; exit 77; }
[ -f "$VNU_JAR" ] || { echo "skipped: no $VNU_JAR (scripts/setup.sh installs vnu-jar with npm)"; exit 77; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
T=$WORK/texts
mkdir -p "$T"

# The corpus: every encoding the page reads, and what HTML does not allow.
chinese='中文标题 <测试>\r\n\t第二行：“引号” & 符号\r\n'
printf 'Hello World\r\nLine 2\r\n' >"$T/example.txt"
printf "$chinese" >"$T/utf8.txt"
{ printf '\xef\xbb\xbf'; printf "$chinese"; } >"$T/utf8-bom.txt"
{ printf '\xff\xfe'; printf "$chinese" | iconv -f UTF-8 -t UTF-16LE; } >"$T/utf16le.txt"
{ printf '\xfe\xff'; printf "$chinese" | iconv -f UTF-8 -t UTF-16BE; } >"$T/utf16be.txt"
printf "$chinese" | iconv -f UTF-8 -t GBK >"$T/gbk.txt"
printf '\x95\x32\x82\x36 \x81\x30\x81\x30 \x84\x31\xa4\x39\r\nbody \x81\x30\x89\x38\r\n' >"$T/gb18030-four.txt"
printf 'a\0b\x01\x02\x0b\x7f\x1b[0m \xc2\x85\xc2\x9f\r\nx\xef\xbf\xbe\xef\xb7\x90\x0c\r\n' >"$T/controls.txt"
printf '\x01\r\n\x00\x7f\r\n' >"$T/controls-only.txt"
printf 'T\r\nbefore\x1a<script>\r\n' >"$T/sub.txt"
printf 'bad \xff\xfe\xc3 utf-8 \xe4\xb8\r\n\xed\xa0\x80\xf4\x90\x80\x80\r\n' >"$T/invalid.txt"
printf '' >"$T/empty.txt"
printf ' \t\r\n\r\n  \r\n' >"$T/white-space.txt"
printf '\x0c\r\nform feed first\r\n' >"$T/form-feed.txt"
printf '<name@host> <script>alert(1)</script> &amp; "q"\r\n</div></pre></body>\r\n' >"$T/markup.txt"
head -c 200000 /dev/zero | tr '\0' 'x' >"$T/long-line.txt"
# Names a link must percent-encode.
printf 'Spaces\r\n' >"$T/name with spaces #1?.txt"
printf '中文名\r\n' >"$T/中文名.txt"
printf 'Line end\r\n' >"$T/line
end.txt"
for i in $(seq 600); do printf '<li>%d\r\n' "$i"; done >"$T/nesting.txt"

# Every combination of the switches, with the sizes, colours and language
# going round.
pages=0
combination=0
for title in "" --fixed-title; do
for markup in "" --no-markup; do
for strip in "" --strip-leading-space; do
for keep in "" --keep-format; do
for heading in "" --no-heading; do
for centre in "" --no-center-heading; do
  combination=$((combination + 1))
  out=$WORK/pages/$combination
  langs=("" --lang=zh-CN --lang=en)
  options=($title $markup $strip $keep $heading $centre
    --heading-size=$((combination % 6 + 1)) --body-size=$((combination % 7 + 1))
    ${langs[$((combination % 3))]})
  [ $((combination % 2)) -eq 0 ] && options+=(--page-color=102030 --text-color=E0E0E0 --heading-color=ff8800)
  "$TXT2HTM" --html5 -o "$out" "${options[@]}" "$T"/*.txt
  # A Big5 text read as Big5.
  printf '中文 <b>\r\n正文\r\n' | iconv -f UTF-8 -t BIG5 >"$WORK/big5.txt"
  "$TXT2HTM" --html5 --from-charset=big5 -o "$out" "${options[@]}" "$WORK/big5.txt"
  # The batch again with its contents page and the links between its pages.
  "$TXT2HTM" --html5 --index --nav -o "$out-batch" "${options[@]}" "$T"/*.txt
done; done; done; done; done; done
pages=$(find "$WORK/pages" -name '*.htm' | wc -l)

report=$WORK/report
java -Xss4m -jar "$VNU_JAR" --format gnu --also-check-css --exit-zero-always \
  "$WORK/pages" >"$report" 2>&1
errors=$(grep -c ': error' "$report" || true)
warnings=$(grep -c 'warning' "$report" || true)
contents=$(find "$WORK/pages" -name 'index.htm' | wc -l)
echo "pages checked: $pages in $combination option combinations ($contents contents pages)"
echo "errors: $errors, warnings: $warnings"
if [ "$warnings" -gt 0 ]; then
  echo "warnings by kind:"
  sed -n 's/.*warning: //p' "$report" | sed 's/U+00[0-9a-f][0-9a-f]/U+00XX/' | sort | uniq -c | sort -rn
fi
if [ "$errors" -gt 0 ]; then
  grep ': error' "$report" | head -50
  exit 1
fi
[ "$pages" -gt 0 ]
