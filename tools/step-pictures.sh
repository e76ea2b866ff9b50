#!/usr/bin/env bash
# Writes the README's step pictures: the real client walks the README's five steps in the sample game
# folder against the test peer under a virtual X server, and at each step writes the presented part of
# its back buffer as a PNG (docs/pictures/step-1.png to step-5.png); then it fights a raccoon against
# the project's own game server, and its pictures of the fight and of the salve the raccoon leaves
# become docs/pictures/fight-1.png and fight-2.png; those of Aldric before and after he wears the
# sword and the armour, docs/pictures/equip-1.png and equip-2.png.
#   bash tools/step-pictures.sh [FOLDER]   the pictures into FOLDER instead
# JOBS (default: the number of cores) caps the build jobs.
set -euo pipefail
out=""
if [ $# -ge 1 ]; then
  mkdir -p "$1"
  out=$(cd "$1" && pwd)
fi
cd "$(dirname "$0")/.."
root=$(pwd)
out=${out:-$root/docs/pictures}
mkdir -p "$out"

bash tools/install-deps.sh
build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDUN_TESTS=ON -DVARDUN_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Vardun vardun_peer tests_client_world tests_client_own_server
rm -f "$out"/step-*.png "$out"/fight-*.png "$out"/equip-*.png
VARDUN_WORLD_SHOTS="$out" bash tools/with-xvfb.sh -s "-screen 0 1280x1024x24 -noreset" "$root/$build/tests/tests_client_world"
# the fight's own pictures, in order: the way cleared, the raccoon hit, felled, its salve on the
# ground, the inventory holding it
fight=$(mktemp -d)
trap 'rm -rf "$fight"' EXIT
VARDUN_WORLD_SHOTS="$fight" bash tools/with-xvfb.sh -s "-screen 0 1280x1024x24 -noreset" \
  "$root/$build/tests/tests_client_own_server" --gtest_filter='*Raccoon*'
cp "$fight/step-2.png" "$out/fight-1.png"
cp "$fight/step-4.png" "$out/fight-2.png"
# Aldric before and after he wears the wooden sword and the padded armour from the inventory
equip=$(mktemp -d)
trap 'rm -rf "$fight" "$equip"' EXIT
VARDUN_WORLD_SHOTS="$equip" bash tools/with-xvfb.sh -s "-screen 0 1280x1024x24 -noreset" \
  "$root/$build/tests/tests_client_own_server" --gtest_filter='*Sword*'
cp "$equip/step-1.png" "$out/equip-1.png"
cp "$equip/step-2.png" "$out/equip-2.png"
ls "$out"/step-*.png "$out"/fight-*.png "$out"/equip-*.png
