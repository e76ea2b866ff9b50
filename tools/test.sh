#!/usr/bin/env bash
# The project's test command. Installs what is missing, then runs every step, each to its end even
# when an earlier one failed, and names the failed steps at the end (exit 1 when any failed):
#   1. the unit tests, built with ASan/UBSan (build/test);
#   2. the network and queue suites again under ThreadSanitizer, a small build of those alone
#      (build/tsan), the server's links and listener among them: several flags there are read
#      without their lock by design; as many at once as the free memory holds;
#   3. the libFuzzer targets (clang, build/fuzz): FUZZ_BUDGET seconds of fuzzing shared among them,
#      at least 10 s each, several at a time;
#   4. a Release build (build/release): one smoke run of every benchmark, and the link round trip
#      at its full count, which only an optimised build runs.
# The GCC builds treat a warning as an error, so they stay quiet.
# JOBS (default: the number of cores) caps the build jobs and the fuzz targets run at once.
# PRUNE=1 removes each step's build folder once the step ends, so that the disk holds one at a time
# (CI sets it; a developer keeps the folders for the next incremental build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
JOBS=${JOBS:-$(nproc)}
FUZZ_BUDGET=${FUZZ_BUDGET:-240}
PRUNE=${PRUNE:-0}
case $PRUNE in 0 | 1) ;; *) echo "PRUNE must be 0 or 1" >&2; exit 2 ;; esac
for v in JOBS FUZZ_BUDGET; do
  case ${!v} in '' | *[!0-9]* | 0) echo "$v must be a positive whole number" >&2; exit 2 ;; esac
done

failed=()
# Runs one step's function in its build folder; its first failing command ends the step, not the
# script.
step() {
  local name=$1 tree=$2 start=$SECONDS code=0
  shift 2
  printf '\n==== %s\n' "$name"
  # the subshell keeps -e inside the step, a failure ends the step alone (under || it would not)
  set +e
  ( set -e; "$@" )
  code=$?
  set -e
  if [ "$code" -eq 0 ]; then
    printf '==== %s: %d s\n' "$name" $((SECONDS - start))
  else
    printf '==== %s: FAILED (exit %d) after %d s\n' "$name" "$code" $((SECONDS - start))
    failed+=("$name")
  fi
  if [ "$PRUNE" -eq 1 ]; then
    rm -rf "$tree"
  fi
}

unit_tests() {
  # The benchmarks are built and run in the Release step.
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDUN_SANITIZE=ON -DVARDUN_BENCH=OFF -DVARDUN_WERROR=ON >/dev/null
  cmake --build build/test -j "$JOBS"
  ctest --test-dir build/test --output-on-failure -j "$JOBS"
}

# A server suite holds the server's whole character table, some 3.5 GB with ThreadSanitizer's
# shadow: as many run at once as the free memory holds, 4 GB each.
tsan_test_jobs() {
  local kb n
  kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
  n=$(( ${kb:-0} / (4 * 1024 * 1024) ))
  [ "$n" -lt 1 ] && n=1
  [ "$n" -gt "$JOBS" ] && n=$JOBS
  echo "$n"
}

tsan_suites() {
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDUN_TSAN=ON -DVARDUN_WERROR=ON >/dev/null
  cmake --build build/tsan -j "$JOBS" --target tests_nlib_threads tests_net echo_server tests_server_net
  local jobs
  jobs=$(tsan_test_jobs)
  echo "$jobs suites at a time"
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" --timeout 300
}

fuzz_targets() {
  if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: fuzz targets skipped"
    return 0
  fi
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDUN_FUZZ=ON -DVARDUN_WERROR=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz -j "$JOBS"
  local targets seconds parallel
  targets=$(ctest --test-dir build/fuzz -N -L fuzz | sed -n 's/^Total Tests: *//p')
  if [ "${targets:-0}" -le 0 ]; then
    echo "no fuzz targets found" >&2
    return 1
  fi
  seconds=$((FUZZ_BUDGET / targets))
  [ "$seconds" -lt 10 ] && seconds=10
  parallel=$((JOBS < targets ? JOBS : targets))
  echo "$targets fuzz targets, $seconds s each, $parallel at a time"
  FUZZ_SECONDS=$seconds ctest --test-dir build/fuzz -L fuzz --output-on-failure -j "$parallel" \
    --timeout $((seconds + 120))
}

release_runs() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDUN_TESTS=ON -DVARDUN_BENCH=ON \
        -DVARDUN_BENCH_SMOKE=ON -DVARDUN_WERROR=ON >/dev/null
  cmake --build build/release -j "$JOBS" --target benchmarks tests_nlib
  ctest --test-dir build/release -L bench --output-on-failure
  build/release/tests/tests_nlib --gtest_filter='LinkRoundTrip.*' --gtest_brief=1
}

step "unit tests (ASan/UBSan)" build/test unit_tests
step "network and queue suites (ThreadSanitizer)" build/tsan tsan_suites
step "fuzz targets" build/fuzz fuzz_targets
step "Release: benchmark smoke runs and the full link round trip" build/release release_runs

printf '\n'
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed steps:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "Every step passed."
