#!/usr/bin/env bash
# Installs what the project needs on Debian 12 (only the missing packages),
# then configures and builds into build/.
# Usage: setup.sh          everything: tests, benchmarks, packaging checks
#        setup.sh --run    only what scripts/run.sh starts: the program,
#                          txt2htm and the help (scripts/test.sh builds the rest)
set -euo pipefail
cd "$(dirname "$0")/.."

MODE=${1:-all}

# To build and run the program.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-shape0-dev libfontconfig-dev qt6-translations-l10n qt6-wayland
  # the windows' English catalogue: lupdate and lrelease, and CMake's LinguistTools
  qt6-l10n-tools qt6-tools-dev
  fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei fp-utils xdg-utils
  # txt2htm finds the encoding of a text with uchardet, and ICU where uchardet takes Big5 for GB
  libuchardet-dev libicu-dev
)
# To test it, measure it and check the package.
TEST_PACKAGES=(
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick valgrind
  # desktop: a window manager, the accessibility bridge, launching by the desktop entry, Wayland
  openbox dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-xlib
  libglib2.0-bin weston
  # a screen reader heard headless: Orca speaking through speech-dispatcher and
  # espeak-ng into ALSA's null device
  orca speech-dispatcher speech-dispatcher-espeak-ng
  # the English and Chinese locales a desktop of either language has
  locales
  # fuzzing (libFuzzer) and readable sanitizer reports
  clang libclang-rt-dev llvm
  # a file system served by FUSE (an ext4 image through fuse2fs) for the page tests
  e2fsprogs fuse2fs fuse3
  # packaging checks
  appstream desktop-file-utils lintian man-db dpkg-dev file bash-completion
  # HTML5 pages: the Nu validator runs on Java (from npm), Chromium renders them
  default-jre-headless npm chromium python3
  # signals delivered at an exact step of a run (the contents page's test)
  strace
)

PACKAGES=("${RUN_PACKAGES[@]}")
[ "$MODE" = --run ] || PACKAGES+=("${TEST_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  # A Node.js from elsewhere brings its own npm, which Debian's npm conflicts with.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the two languages, for the end-to-end tests that start a
# desktop in each (the program's own texts follow LANGUAGE and LANG whether or
# not the locale is there).
if [ "$MODE" != --run ] && command -v locale-gen >/dev/null; then
  wanted=()
  for l in en_US.UTF-8 zh_CN.UTF-8; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || wanted+=("$l")
  done
  if ((${#wanted[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    for l in "${wanted[@]}"; do
      $SUDO sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
      grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    done
    $SUDO locale-gen
  fi
fi

if [ "$MODE" = --run ]; then
  # The tests stay configured where GoogleTest is there; they are not built.
  testing=()
  dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q "install ok installed" ||
    testing=(-DBUILD_TESTING=OFF)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}"
  cmake --build build --parallel "$(nproc)" --target programs
  exit 0
fi

# The W3C Nu validator for the HTML5 pages' test, at a fixed version, in the
# project's own (untracked) .cache folder.
VNU_VERSION=26.10.12
VNU_DIR=.cache/vnu
if [ ! -f "$VNU_DIR/node_modules/vnu-jar/build/dist/vnu.jar" ] ||
  ! grep -q "\"version\": \"$VNU_VERSION\"" "$VNU_DIR/node_modules/vnu-jar/package.json"; then
  mkdir -p "$VNU_DIR"
  npm install --prefix "$VNU_DIR" --no-save --no-audit --no-fund --loglevel=error \
    "vnu-jar@$VNU_VERSION"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
