#!/usr/bin/env bash
# Writes the dialog gallery: every dialog of the dialog table that builds a class, opened one at a
# time in the sample game folder on the headless device at 800 x 600, checked, and written as a PNG
# (dialog-INDEX.png) into build/gallery with an index page, index.html. Fails, naming the dialog and
# the control, where a dialog fails a check its exemptions do not cover
# (tests/dialogs/gallery/DialogGalleryTest.cpp).
#   bash tools/dialog-gallery.sh [FOLDER]   the pictures into FOLDER instead
#   bash tools/dialog-gallery.sh --readme   also copies the README's three (the options window, the
#                                           inventory, the exit window) into docs/pictures
# JOBS (default: the number of cores) caps the build jobs; BUILD names an already configured build
# folder to use instead of build/run.
set -euo pipefail
readme=0
if [ "${1:-}" = "--readme" ]; then
  readme=1
  shift
fi
out=""
if [ $# -ge 1 ]; then
  mkdir -p "$1"
  out=$(cd "$1" && pwd)
fi
cd "$(dirname "$0")/.."
root=$(pwd)
out=${out:-$root/build/gallery}
mkdir -p "$out"

build=${BUILD:-build/run}
if [ -z "${BUILD:-}" ]; then
  bash tools/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDUN_TESTS=ON -DVARDUN_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tests_dialogs_gallery
rm -f "$out"/dialog-*.png "$out"/index.html
status=0
VARDUN_DIALOG_GALLERY="$out" "$build/tests/tests_dialogs_gallery" --gtest_brief=1 || status=$?
echo "$out/index.html"
if [ "$readme" = 1 ]; then
  for pair in 32:options 197:inventory 22:exit; do
    cp "$out/dialog-${pair%%:*}.png" "$root/docs/pictures/gallery-${pair#*:}.png"
  done
  ls "$root"/docs/pictures/gallery-*.png
fi
exit "$status"
