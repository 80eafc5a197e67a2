#!/bin/sh
# Checks the include rules between the layers (docs/architecture.md):
# convert/ and cli/ include no Qt header; platform/ includes nothing from
# skin/, app/ or convert/; skin/ includes nothing from app/ or convert/.
# Within skin/: the controls include nothing from skin/accessibility/ (the
# accessible interfaces know the controls, never the other way round), and
# no two units include each other. A unit is a header and its source; the
# parts an umbrella header gathers under its own name (vektitlebarbutton
# under vektitlebar) belong to the umbrella's unit. A class of skin/ makes
# friends only within its own file pair: a friend in another file of the
# unit reaches private state that the include rule cannot see.
# Then checks that the include table of docs/architecture.md is the one this
# script makes from the sources, so that it cannot go stale.
# Prints every offending line and fails if there is one.
#   check_includes.sh SOURCE_FOLDER          check
#   check_includes.sh --table SOURCE_FOLDER  print the table for the document
set -eu
print_table=false
if [ "${1:-}" = "--table" ]; then
    print_table=true
    shift
fi
root=${1:?usage: check_includes.sh [--table] SOURCE_FOLDER}
status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every include line of a layer's sources, as FILE:LINE:TEXT.
includes() {
    grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$root/$1" || true
}

# The names of a layer's headers, one per line.
headers() {
    find "$root/$1" -name '*.h' -exec basename {} \; | sort -u
}

report() {
    if [ -n "$2" ]; then
        echo "$1"
        echo "$2"
        status=1
    fi
}

# forbid_qt LAYER: no Qt header at all.
forbid_qt() {
    report "$1/ includes Qt:" "$(includes "$1" | grep -E '<Q[A-Za-z]*>|<Qt[A-Za-z]*/' || true)"
}

# forbid_layers LAYER OTHER...: no header of the other layers.
forbid_layers() {
    layer=$1
    shift
    patterns=$(for other in "$@"; do headers "$other"; done | sed 's/.*/"&"/')
    report "$layer/ includes a header of $*:" \
        "$(includes "$layer" | grep -F "$patterns" || true)"
}

# row LAYER MAY: the table's row for a layer: what it may include, and the
# headers of the other layers it does include, with Qt where it uses Qt.
row() {
    layer=$1
    includes "$layer" | sed -n 's/.*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' |
        sed 's|.*/||' | sort -u >"$scratch/used"
    headers "$layer" >"$scratch/own"
    cells=""
    for other in convert platform skin app cli; do
        [ "$other" = "$layer" ] && continue
        headers "$other" | grep -vxFf "$scratch/own" >"$scratch/theirs" || true
        names=$(grep -xFf "$scratch/theirs" "$scratch/used" | sed 's/.*/`&`/' | paste -sd, - |
            sed 's/,/, /g' || true)
        [ -n "$names" ] && cells="$cells${cells:+; }\`$other/\`: $names"
    done
    if includes "$layer" | grep -qE '<Q[A-Za-z]*>|<Qt[A-Za-z]*/'; then
        cells="$cells${cells:+; }Qt"
    fi
    echo "| \`$layer/\` | $2 | ${cells:-none} |"
}

table() {
    echo "| layer | may include | includes of the other layers and Qt |"
    echo "|---|---|---|"
    row convert 'the standard library and POSIX; nothing of Qt'
    row cli '`convert/` and the standard library; nothing of Qt'
    row platform 'Qt; xcb for X11 and fontconfig'
    row skin '`platform/` and Qt; never `app/` or `convert/`'
    row app 'every layer under it'
    row tools 'what they demonstrate'
    row bench 'what they measure'
}

if $print_table; then
    table
    exit 0
fi

forbid_qt convert
forbid_qt cli
forbid_layers convert platform skin app cli
forbid_layers cli platform skin app
forbid_layers platform skin app convert cli
forbid_layers skin app convert cli

# The controls of skin/ include no accessibility header.
accessibility_headers=$(find "$root/skin/accessibility" -name '*.h' -exec basename {} \; | sed 's/.*/"&"/')
report "skin/ includes a header of skin/accessibility/:" \
    "$(grep -nE '^[[:space:]]*#[[:space:]]*include' "$root"/skin/*.h "$root"/skin/*.cpp |
        grep -F "$accessibility_headers" || true)"

# Every include between two skin units as "FROM TO", umbrella parts folded
# into their umbrella's unit: a part is a header that the header whose name
# it extends includes.
skin_unit_edges() {
    grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*\.h"' \
        "$root"/skin/*.h "$root"/skin/*.cpp |
        sed 's|^.*/\([^/:]*\)\.\([a-z]*\):.*"\([^"]*\)\.h".*|\1 \2 \3|' |
        awk -v headers="$(cd "$root/skin" && ls -- *.h | sed 's/\.h$//')" '
            BEGIN { n = split(headers, list, "\n"); for (i = 1; i <= n; i++) header[list[i]] = 1 }
            header[$3] { from[++count] = $1; to[count] = $3
                if ($2 == "h" && $3 != $1 && index($3, $1) == 1) umbrella[$3] = $1 }
            END {
                for (i = 1; i <= count; i++) {
                    a = from[i] in umbrella ? umbrella[from[i]] : from[i]
                    b = to[i] in umbrella ? umbrella[to[i]] : to[i]
                    if (a != b)
                        print a, b
                }
            }' | sort -u
}

edges=$(skin_unit_edges)
report "skin/ units that include each other:" \
    "$(echo "$edges" | awk 'NF == 2 { seen[$1 " " $2] = 1 } END { for (e in seen) { split(e, p, " "); if ((p[2] " " p[1]) in seen && p[1] < p[2]) print p[1] " <-> " p[2] } }')"

# Every friend declaration of skin/ as "FILE:LINE:NAME" whose class is not
# defined in the same file pair (header and source of one name).
foreign_friends() {
    grep -HnE '^[[:space:]]*friend[[:space:]]+(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' \
        "$root"/skin/*.h "$root"/skin/*.cpp "$root"/skin/accessibility/*.h \
        "$root"/skin/accessibility/*.cpp 2>/dev/null |
        sed -E 's/^([^:]*):([0-9]*):.*friend[[:space:]]+(class|struct)[[:space:]]+([A-Za-z0-9_]*).*/\1 \2 \4/' |
        while read -r file line name; do
            pair=${file%.*}
            if ! grep -qE "^(class|struct)[[:space:]]+$name([[:space:]:]|\$)" "$pair.h" "$pair.cpp" 2>/dev/null; then
                echo "${file#"$root"/}:$line: friend $name, a class of another file"
            fi
        done
}
report "skin/ classes that befriend a class of another file:" "$(foreign_friends)"

# The document's table lies between two marker lines (checked where the
# document is there: the tests of this script check copies of the layers).
doc="$root/docs/architecture.md"
if [ -f "$doc" ]; then
    table >"$scratch/made"
    sed -n '/^<!-- include table: begin/,/^<!-- include table: end/p' "$doc" |
        sed '1d;$d' >"$scratch/documented"
    if ! diff -u "$scratch/documented" "$scratch/made" >"$scratch/diff"; then
        echo "docs/architecture.md: the include table is not the sources' (make it with"
        echo "tests/layers/check_includes.sh --table SOURCE_FOLDER):"
        cat "$scratch/diff"
        status=1
    fi
fi
exit $status
