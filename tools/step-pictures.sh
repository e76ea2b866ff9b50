#!/usr/bin/env bash
# Writes the README's step pictures: the real client walks the README's five steps in the sample game
# folder against the test peer under a virtual X server, and at each step writes the presented part of
# its back buffer as a PNG (docs/pictures/step-1.png to step-5.png); then, against the project's own
# game server, it fights a raccoon (fight-1.png, fight-2.png: the raccoon hit, its salve on the
# ground), buys a potion from the shopkeeper (shop-1.png, the potion chosen with its price; shop-2.png,
# bought), opens the bag and the equipment window with their items' pictures (bag-1.png, bag-2.png),
# shows Aldric before and after he wears the sword and the armour (equip-1.png, equip-2.png),
# meets the windows as a player does: the login screen's quit question, the first log-in's two
# windows, the in-game question and the equipment beside the inventory (windows-1.png to windows-4.png),
# dies to a raccoon (death-1.png, the revival question; death-2.png, alive again on the square),
# takes the elder's hunting quest, offered, counted and paid (quest-1.png to quest-3.png), and, two
# players side by side, trades (trade-1.png, the question; trade-2.png and trade-3.png, both trade
# windows) and forms a party (party-1.png, the invitation; party-2.png, the party).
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
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Vardun vardun_peer tests_client_world tests_client_own_server \
  tests_client_own_server_windows
pictures=(step fight shop bag equip windows death quest trade party)
for name in "${pictures[@]}"; do rm -f "$out/$name"-*.png; done
VARDUN_WORLD_SHOTS="$out" bash tools/with-xvfb.sh -s "-screen 0 1280x1024x24 -noreset" "$root/$build/tests/tests_client_world"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shots PROGRAM FILTER NAME STEP... : the program's cases of the filter write their steps, and the
# steps named become NAME-1.png, NAME-2.png ... in order; a step DIR/N is the second client's step N
# in DIR. The cases run once for each PROGRAM and FILTER, on a screen of SCREEN (default
# 1280x1024x24).
shots() {
  local program=$1 filter=$2 name=$3 n=0 step file run
  shift 3
  run="$scratch/$(printf '%s %s' "$program" "$filter" | md5sum | cut -c1-16)"
  if [ ! -d "$run" ]; then
    mkdir -p "$run"
    VARDUN_WORLD_SHOTS="$run" bash tools/with-xvfb.sh -s "-screen 0 ${SCREEN:-1280x1024x24} -noreset" \
      "$root/$build/tests/$program" --gtest_filter="$filter"
  fi
  for step in "$@"; do
    n=$((n + 1))
    file="step-$step.png"
    case $step in */*) file="${step%/*}/step-${step##*/}.png" ;; esac
    cp "$run/$file" "$out/$name-$n.png"
  done
}
# the fight: the way cleared, the raccoon hit, felled, its salve on the ground, the inventory holding it
shots tests_client_own_server '*AClickedRaccoon*' fight 2 4
# the shop: the potion chosen, then bought; the bag and the equipment window with the sword put on
shots tests_client_own_server '*Shopkeeper*' shop 1 2
shots tests_client_own_server '*TheBag*' bag 1 2
# Aldric before and after he wears the sword and the armour
shots tests_client_own_server '*Sword*' equip 1 2
# the windows: the login screen's question, the world list, the first log-in, the in-game question,
# the equipment beside the inventory
shots tests_client_own_server_windows '*' windows 1 3 4 5
# the death: the revival question after a raccoon has felled Aldric, then Aldric alive again on the
# village square where the gate leads in
shots tests_client_own_server 'ClientDeathRoad*' death 1 2
# the hunting quest: the elder's offer, the two kills counted in the meadow, the claim paid
shots tests_client_own_server '*Elder*' quest 1 2 3
# two players side by side, on a screen two views wide: Aldric's trade question, his trade window with
# both offers and Corwin's; the party's invitation and the party
SCREEN=1940x1000x24 shots tests_client_own_server '*TwoPlayers*' trade 1 2 other/1
SCREEN=1940x1000x24 shots tests_client_own_server '*TwoPlayers*' party 3 4
for name in "${pictures[@]}"; do ls "$out/$name"-*.png; done
