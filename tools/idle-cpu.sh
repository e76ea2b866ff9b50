#!/usr/bin/env bash
# The idle client's CPU figure: the client of the run command's optimised build (build/run) at the
# login screen of a fresh sample game folder, on a virtual X server of its own, left alone for
# SECONDS (default 10); prints its user and system time over that span as a share of one core and
# the frames it presented meanwhile. Exits 1 when the share is not under the goal of 10 %.
#   bash tools/idle-cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
case $seconds in '' | *[!0-9]* | 0) echo "SECONDS must be a positive whole number" >&2; exit 2 ;; esac
build=build/run
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDUN_TESTS=ON -DVARDUN_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Vardun vardun_sample_folder >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/vardun-idle.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/tests/vardun_sample_folder" "$work/game" >/dev/null
export VARDUN_IDLE_CLIENT="$PWD/$build/programs/vardun/Vardun" VARDUN_IDLE_SECONDS=$seconds VARDUN_IDLE_WORK=$work
bash tools/with-xvfb.sh bash -c '
  set -euo pipefail
  cd "$VARDUN_IDLE_WORK/game"
  log=$VARDUN_IDLE_WORK/frames.log
  VARDUN_FRAME_LOG=$log "$VARDUN_IDLE_CLIENT" 2>"$VARDUN_IDLE_WORK/client.err" &
  pid=$!
  trap "kill $pid 2>/dev/null && wait $pid 2>/dev/null; true" EXIT
  # the login screen is up once the loop has presented a few frames; then a moment for the start
  for _ in $(seq 600); do
    n=$(grep -c "^present" "$log" 2>/dev/null || true)
    [ "${n:-0}" -ge 5 ] && break
    kill -0 $pid 2>/dev/null || { echo "the client ended:" >&2; cat "$VARDUN_IDLE_WORK/client.err" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  frames() { grep -c "^present" "$log"; }
  t0=$(ticks); f0=$(frames); s0=$(date +%s%N)
  sleep "$VARDUN_IDLE_SECONDS"
  t1=$(ticks); f1=$(frames); s1=$(date +%s%N)
  hz=$(getconf CLK_TCK)
  awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((s1 - s0)) -v f=$((f1 - f0)) "BEGIN {
    share = t / hz / (ns / 1e9) * 100
    printf \"The idle client at the login screen used %.1f %% of one core over %.1f s, presenting %.1f frames a second (goal: under 10 %%).\n\", share, ns / 1e9, f / (ns / 1e9)
    exit share < 10 ? 0 : 1
  }"
'
