#!/usr/bin/env bash
# Installs what is missing, builds every test under ASan/UBSan and runs them; then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
JOBS=$(nproc)

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDUN_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz -j "$JOBS"
  (cd build/fuzz && ctest --output-on-failure -j "$JOBS")
else
  echo "clang++ not found: fuzz targets skipped"
fi

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDUN_SANITIZE=ON >/dev/null
cmake --build build/test -j "$JOBS"
cd build/test && ctest --output-on-failure -j "$JOBS"
