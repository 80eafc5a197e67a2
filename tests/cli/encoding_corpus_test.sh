#!/usr/bin/env bash
# Converts a few texts of every encoding txt2htm recognises (the subset of
# bench/encoding_corpus.py) with --html5 and --charset=auto and fails if a
# page is wrong without a warning. Usage: encoding_corpus_test.sh TXT2HTM.
# Exit 77 (skipped) without python3.
set -euo pipefail
TXT2HTM=$1
BENCH=$(cd "$(dirname "$0")/../../bench" && pwd)
command -v python3 >/dev/null || { echo "skipped: no python3"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 "$BENCH/encoding_corpus.py" "$WORK/corpus" --subset
python3 "$BENCH/encoding_table.py" "$TXT2HTM" "$WORK/corpus" --check
