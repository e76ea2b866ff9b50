#!/usr/bin/env bash
# One smoke run of a benchmark program: every benchmark once, at minimal time (VARDUN_BENCH_SMOKE
# shrinks the fixed counts). Fails when the program fails or any benchmark reports an error; the
# figures are not judged.
# usage: smoke.sh <benchmark program>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <benchmark program>" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vardun-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
VARDUN_BENCH_SMOKE=1 TMPDIR="$work" timeout --kill-after=10 300 "$1" --benchmark_min_time=0.01 \
  --benchmark_color=false --benchmark_out="$work/runs.json" --benchmark_out_format=json
if grep -q '"error_occurred": true' "$work/runs.json"; then
  echo "$(basename "$1"): a benchmark reported an error" >&2
  grep -B3 -A1 '"error_occurred": true' "$work/runs.json" >&2
  exit 1
fi
