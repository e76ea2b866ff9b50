#!/usr/bin/env bash
# Installs what is missing, builds the programs and runs the game client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDUN_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
if [ -x build/release/client/Vardun ]; then
  exec build/release/client/Vardun "$@"
fi
echo "Everything is built; no runnable program exists yet (the game client arrives with the client core)."
