#!/usr/bin/env bash
# Runs two builds of bench_convert in turn on the same texts (a baseline and
# the build under test, ROUNDS times each, alternating, so that both meet the
# same state of the machine) and prints their figures side by side: the best
# MB/s of each row and the ratio of the new to the old.
# Usage: compare_convert.sh OLD_BENCH NEW_BENCH [SIZE_MIB [ROUNDS [TEXT...]]]
#   TEXT: typical, typical-gb18030, one-huge-line ... (default the first two)
set -euo pipefail
OLD=$1 NEW=$2 SIZE=${3:-16} ROUNDS=${4:-2}
shift $(( $# < 4 ? $# : 4 ))
TEXTS=("$@")
((${#TEXTS[@]})) || TEXTS=(typical typical-gb18030)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for text in "${TEXTS[@]}"; do
  for round in $(seq "$ROUNDS"); do
    "$OLD" "$SIZE" --only="$text" >"$WORK/old.$round.$text"
    "$NEW" "$SIZE" --only="$text" >"$WORK/new.$round.$text"
  done
done
python3 - "$WORK" "${TEXTS[@]}" <<'PY'
import glob, re, sys
work, texts = sys.argv[1], sys.argv[2:]
row = re.compile(r"^  (\S.*?)\s+(\d+) MB/s")
def best(files):
    rows = {}
    for f in files:
        for line in open(f):
            m = row.match(line)
            if m and not m.group(1).startswith("output floor"):
                rows[m.group(1)] = max(rows.get(m.group(1), 0), int(m.group(2)))
    return rows
print(f"{'text / row':44} {'before MB/s':>12} {'after MB/s':>11} {'after/before':>13}")
for text in texts:
    old, new = best(glob.glob(f"{work}/old.*.{text}")), best(glob.glob(f"{work}/new.*.{text}"))
    print(text)
    for name in old:
        if name in new:
            print(f"  {name:42} {old[name]:>12} {new[name]:>11} {new[name] / old[name]:>13.3f}")
PY
