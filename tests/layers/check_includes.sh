#!/bin/sh
# Checks the include rules between the layers (docs/architecture.md):
# convert/ and cli/ include no Qt header; platform/ includes nothing from
# skin/, app/ or convert/; skin/ includes nothing from app/ or convert/.
# Within skin/: the controls include nothing from skin/accessibility/ (the
# accessible interfaces know the controls, never the other way round), and
# no two units include each other. A unit is a header and its source; the
# parts an umbrella header gathers under its own name (vektitlebarbutton
# under vektitlebar) belong to the umbrella's unit.
# Prints every offending line and fails if there is one.
set -eu
root=${1:?usage: check_includes.sh SOURCE_FOLDER}
status=0

# Every include line of a layer's sources, as FILE:LINE:TEXT.
includes() {
    grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$root/$1" || true
}

# The names of a layer's headers, one per line.
headers() {
    find "$root/$1" -name '*.h' -exec basename {} \;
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
exit $status
