#!/usr/bin/env bash
# The load runs, by hand only (tools/test.sh runs just the short one of the test build): a Release
# build of the load program and what it starts in build/rel, then one run per player count given
# (50, 200 and 500 unless given), each for SECONDS (60 unless given) with two faulty players of
# each kind, the frame step's 99th percentile held to the frame period. Each run prints its table
# and writes its report to build/rel/load/<count>/report-<count>.json; exit 1 when a run failed.
# With -g GAP the database manager's peer is stopped for GAP seconds in the middle of each run.
#   bash tools/load-test.sh [-s SECONDS] [-g GAP] [COUNT...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
gap=()
while [ "${1:-}" = "-s" ] || [ "${1:-}" = "-g" ]; do
  if [ "$1" = "-s" ]; then
    seconds=${2:?-s needs a number of seconds}
  else
    gap=(--db-gap "${2:?-g needs a number of seconds}")
  fi
  shift 2
done
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(50 200 500)
for v in "$seconds" "${gap[@]:1}" "${counts[@]}"; do
  case $v in '' | *[!0-9]* | 0) echo "not a positive whole number: $v" >&2; exit 2 ;; esac
done
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDUN_TESTS=ON -DVARDUN_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build/rel -j "${JOBS:-4}" --target vardun_loadtest
failed=0
for n in "${counts[@]}"; do
  printf '\n==== %s players, %s s\n' "$n" "$seconds"
  build/rel/tests/vardun_loadtest --clients "$n" --seconds "$seconds" --work "build/rel/load/$n" --require-p99 "${gap[@]}" || failed=1
done
exit $failed
