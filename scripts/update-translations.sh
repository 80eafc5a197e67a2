#!/bin/sh
# Brings the windows' catalogues up to date with the sources: each text
# marked for translation in app/, skin/ and platform/ (tr(), QT_TRANSLATE_NOOP)
# gets an entry, new ones unfinished, texts no longer used are dropped. The
# Chinese texts are the source; the English catalogue holds the translations.
# Usage: update-translations.sh          update translations/*.ts in place
#        update-translations.sh --check  fail, changing nothing, when an
#                                        update would change a catalogue
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
status=0
for ts in translations/*_*.ts; do
  language=${ts##*_}
  language=${language%.ts}
  target=$ts
  if [ "${1:-}" = --check ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    target=$work/$(basename "$ts")
    cp "$ts" "$target"
  fi
  "$LUPDATE" -silent -locations none -no-obsolete -source-language zh_CN \
    -target-language "$language" app skin platform -ts "$target"
  if [ "${1:-}" = --check ] && ! cmp -s "$ts" "$target"; then
    echo "$ts is not up to date with the sources: run scripts/update-translations.sh" \
      "and translate the new texts" >&2
    diff -u "$ts" "$target" >&2 || true
    status=1
  fi
done
exit $status
