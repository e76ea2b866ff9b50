#!/usr/bin/env bash
# The load runs, by hand only (tools/test.sh runs just the short one of the test build): a Release
# build of the load program and what it starts in build/rel (LOAD_BUILD another folder), then one
# run per player count given (50, 200 and 500 unless given), each for SECONDS (60 unless given) with
# two faulty players of each kind, the frame step's 99th percentile held to the frame period. Each
# run prints its table and writes its report to <build>/load/<case>/report-<count>.json; exit 1 when
# a run failed. With -g GAP the database manager's peer is stopped for GAP seconds in the middle of
# each run.
# The two cases of a full world: --spread N runs N players over the village and eleven fields,
# scattered, each walking about its tile (step p99 at most 25 ms, none above 50); --crowd N runs N
# players on the village square, all in one sight (p99 at most 50 ms).
#   bash tools/load-test.sh [-s SECONDS] [-g GAP] [COUNT...]
#   bash tools/load-test.sh [-s SECONDS] --spread N | --crowd N
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
gap=()
kind=plain
while [ "${1:-}" = "-s" ] || [ "${1:-}" = "-g" ] || [ "${1:-}" = "--spread" ] || [ "${1:-}" = "--crowd" ]; do
  case $1 in
    -s) seconds=${2:?-s needs a number of seconds} ;;
    -g) gap=(--db-gap "${2:?-g needs a number of seconds}") ;;
    --spread | --crowd)
      kind=${1#--}
      counts=("${2:?$1 needs a number of players}") ;;
  esac
  shift 2
done
if [ "$kind" = plain ]; then
  counts=("$@")
  [ ${#counts[@]} -eq 0 ] && counts=(50 200 500)
elif [ $# -gt 0 ]; then
  echo "--$kind takes one count" >&2
  exit 2
fi
for v in "$seconds" "${gap[@]:1}" "${counts[@]}"; do
  case $v in '' | *[!0-9]* | 0) echo "not a positive whole number: $v" >&2; exit 2 ;; esac
done
build=${LOAD_BUILD:-build/rel}
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDUN_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target vardun_loadtest
case $kind in
  spread) extra=(--maps 12 --p99-goal 25 --max-goal 50) ;;
  crowd) extra=(--p99-goal 50) ;;
  *) extra=(--require-p99) ;;
esac
failed=0
for n in "${counts[@]}"; do
  printf '\n==== %s players (%s), %s s\n' "$n" "$kind" "$seconds"
  work="$build/load/$n"
  [ "$kind" = plain ] || work="$build/load/$kind-$n"
  "$build/tests/vardun_loadtest" --clients "$n" --seconds "$seconds" --work "$work" "${extra[@]}" "${gap[@]}" || failed=1
done
exit $failed
