#!/usr/bin/env bash
# Runs one fuzz target for FUZZ_SECONDS (default 10) from starting inputs made from the fixtures.
# Everything it writes (the inputs, the grown corpus, the target's own files) stays in one temporary
# folder, in memory where /dev/shm exists, that is removed at the end; only a crashing input is kept,
# under the artifacts folder, so that it can be replayed.
# usage: run_fuzzer.sh <fuzz target> <seed maker> <fixtures folder> <artifacts folder>
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 <fuzz target> <seed maker> <fixtures folder> <artifacts folder>" >&2; exit 2; }
target=$1 maker=$2 fixtures=$3 artifacts=$4
name=$(basename "$target")
seconds=${FUZZ_SECONDS:-10}
case $seconds in '' | *[!0-9]*) echo "FUZZ_SECONDS must be a whole number of seconds" >&2; exit 2 ;; esac

base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/vardun-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/tmp"
mkdir -p "$artifacts"

"$maker" "$fixtures" "$name" "$work/seeds"
# New inputs go to the first folder; the seeds are only read. A hang counts as a fault.
TMPDIR="$work/tmp" timeout --kill-after=10 $((seconds + 60)) \
  "$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/$name-" "$work/corpus" "$work/seeds"
