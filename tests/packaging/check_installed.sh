#!/usr/bin/env bash
# Installs the build into a private folder, as the package lays it out under
# /usr, and checks the installed desktop files: the desktop entry, the
# AppStream metainfo, the man pages, the bash completion, the icons and the help.
# Usage: check_installed.sh BUILD_DIR
set -euo pipefail

BUILD=$(realpath "$1")
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >/dev/null
USR="$ROOT/usr"
ID=org.quorvel.Marlune

desktop-file-validate "$USR/share/applications/$ID.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quorvel-marlune %F' "$USR/share/applications/$ID.desktop" || fail "Exec without %F"
grep -qx 'MimeType=text/plain;' "$USR/share/applications/$ID.desktop" || fail "no MimeType"
grep -qx "Icon=$ID" "$USR/share/applications/$ID.desktop" || fail "wrong Icon"

grep -qx 'StartupWMClass=quorvel-marlune' "$USR/share/applications/$ID.desktop" ||
    fail "StartupWMClass is not the windows' class quorvel-marlune"

# D-Bus activation: the entry says so, and the session bus finds a service of
# the same name that starts the installed program.
grep -qx 'DBusActivatable=true' "$USR/share/applications/$ID.desktop" || fail "not DBusActivatable"
# English, with the Chinese of every text the desktop shows or searches.
for key in Name GenericName Comment Keywords; do
    LC_ALL=C grep -q "^$key=[ -~]*\$" "$USR/share/applications/$ID.desktop" || fail "$key not in English"
    grep -q "^$key\[zh_CN\]=" "$USR/share/applications/$ID.desktop" || fail "no $key[zh_CN]"
done
SERVICE="$USR/share/dbus-1/services/$ID.service"
[ -f "$SERVICE" ] || fail "no session-bus service $ID.service"
grep -qx "Name=$ID" "$SERVICE" || fail "the service is not named $ID"
grep -qx "Exec=/usr/bin/quorvel-marlune --gapplication-service" "$SERVICE" ||
    fail "the service starts: $(grep Exec= "$SERVICE")"

METAINFO="$USR/share/metainfo/$ID.metainfo.xml"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
for element in name summary p li; do
    grep -q "<$element xml:lang=\"zh_CN\">" "$METAINFO" || fail "no zh_CN $element in the metainfo"
done
# No address that could fail to resolve: the metainfo names none (its XML
# namespace is no address), so the full validation has nothing to fetch.
addresses=$(grep -o 'https\?://[^"<[:space:]]*' "$METAINFO" || true)
[ -z "$addresses" ] || fail "the metainfo ships addresses: $addresses"
appstreamcli validate "$METAINFO" || fail "appstreamcli validate (with network checks)"
VERSION=$("$USR/bin/quorvel-marlune" --version | sed -n 's/^quorvel-marlune //p')
[ -n "$VERSION" ] || fail "quorvel-marlune --version says nothing"
grep -q "<release version=\"$VERSION\"" "$USR/share/metainfo/$ID.metainfo.xml" ||
    fail "the metainfo has no release $VERSION"
[ "$("$USR/bin/txt2htm" --version)" = "txt2htm $VERSION" ] || fail "txt2htm has another version"
# An unknown option is a usage error also where there is no display.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$USR/bin/quorvel-marlune" --bogus \
    >/dev/null 2>"$ROOT/bogus.err" || status=$?
[ "$status" -eq 2 ] || fail "--bogus without a display exited with $status"
grep -qx "quorvel-marlune: unknown option '--bogus'" "$ROOT/bogus.err" ||
    fail "--bogus without a display said: $(cat "$ROOT/bogus.err")"

# Man pages: gzipped without a time stamp, rendered by man without a warning.
for page in man1/quorvel-marlune man1/txt2htm zh_CN/man1/quorvel-marlune; do
    gz="$USR/share/man/$page.1.gz"
    [ -f "$gz" ] || fail "no man page $page"
    gzip -t "$gz" || fail "$page.1.gz is not gzip"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$gz" 2>/dev/null | grep -q "$VERSION" ||
        fail "$page(1) does not carry version $VERSION"
done

# Bash completion: loads, completes options and sizes.
COMPLETION="$USR/share/bash-completion/completions/txt2htm"
[ -f "$COMPLETION" ] || fail "no bash completion"
if [ -f /usr/share/bash-completion/bash_completion ]; then
    result=$(bash --norc -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        COMP_WORDS=(txt2htm --heading-s); COMP_CWORD=1; COMP_LINE="txt2htm --heading-s"
        COMP_POINT=${#COMP_LINE}; _txt2htm txt2htm --heading-s txt2htm; echo "${COMPREPLY[*]}"
        COMP_WORDS=(txt2htm --body-size ""); COMP_CWORD=2; COMP_LINE="txt2htm --body-size "
        COMP_POINT=${#COMP_LINE}; _txt2htm txt2htm "" --body-size; echo "${COMPREPLY[*]}"
    ' bash "$COMPLETION" 2>/dev/null)
    [ "$result" = $'--heading-size=\n1 2 3 4 5 6 7' ] || fail "completion gave: $result"
fi

for size in 16 24 32 48 64 128 256; do
    icon="$USR/share/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ -f "$icon" ] || fail "no $size icon"
    file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size x $size"
done
[ -f "$USR/share/icons/hicolor/scalable/apps/$ID.svg" ] || fail "no scalable icon"

[ -f "$USR/share/quorvel-marlune/help/index.htm" ] || fail "no HTML help"
[ -f "$USR/share/quorvel-marlune/help/english.htm" ] || fail "no English HTML help"
[ -f "$USR/share/doc/quorvel-marlune/copyright" ] || fail "no copyright file"
echo PASS
