#!/usr/bin/env bash
# Builds the game client and runs it.
#   bash tools/run.sh GAMEFOLDER   the client in that game folder, against the servers its ServerIP.dat names
#   bash tools/run.sh              the client in the sample game folder (written into the build folder
#                                  once, and again after its writer changed), against the test peer on
#                                  loopback as front and game server, into the sample village
#   bash tools/run.sh --editor     the map editor (program mode 3) on the sample village map, in its own
#                                  sample folder, without any server
# JOBS (default: the number of cores) caps the build jobs.
set -euo pipefail
# the game folder is taken from where the script was called, before it moves to the source tree
game=""
editor=0
if [ "${1:-}" = "--editor" ]; then
  editor=1
  shift
fi
if [ $# -ge 1 ]; then
  game=$(cd "$1" && pwd) || { echo "No game folder: $1" >&2; exit 2; }
fi
cd "$(dirname "$0")/.."
root=$(pwd)

# The packages come first, so that xvfb-run is there when the display is missing.
bash tools/install-deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the client needs a window." >&2
  echo "Without a desktop, run it under a virtual X server: xvfb-run -a bash tools/run.sh" >&2
  exit 2
fi
build=build/run
targets=(Vardun vardun_peer vardun_sample_folder)
progress="Building the client (the first time takes a few minutes)..."
# Ninja's progress as one line that updates itself, said only when there is something to build; the
# compiler's output goes to a log that is shown when the build fails.
build_client() {
  local log="$build/last-build.log" tty=0 said=0
  [ -t 1 ] && tty=1
  mkdir -p "$build"
  : >"$log"
  if [ ! -f "$build/build.ninja" ]; then
    echo "$progress"
    said=1
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARDUN_TESTS=ON -DVARDUN_BENCH=OFF \
      >>"$log" 2>&1 || { cat "$log" >&2; return 1; }
  fi
  if NINJA_STATUS='[%f/%t] ' cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" 2>&1 | {
    local line started=0
    while IFS= read -r line; do
      case $line in
        *"Re-checking globbed directories"* | *"no work to do"*) ;;
        '['[0-9]*/[0-9]*']'*)
          if [ $started -eq 0 ] && [ $tty -eq 0 ] && [ $said -eq 0 ]; then echo "$progress"; fi
          started=1
          if [ $tty -eq 1 ]; then printf '\r\033[K%s %s' "$progress" "${line%%]*}]"; fi
          ;;
        *) printf '%s\n' "$line" >>"$log" ;;
      esac
    done
    if [ $started -eq 1 ] && [ $tty -eq 1 ]; then printf '\n'; fi
  }; then
    return 0
  fi
  cat "$log" >&2
  echo "The build failed; its output is in $log." >&2
  return 1
}
build_client
client="$root/$build/programs/vardun/Vardun"

if [ -n "$game" ]; then
  cd "$game"
  exec "$client"
fi

if [ $editor -eq 1 ]; then
  sample="$root/$build/sample-editor"
  if [ ! -f "$sample/GameMode.dat" ] || [ "$root/$build/tests/vardun_sample_folder" -nt "$sample/GameMode.dat" ]; then
    rm -rf "$sample"
    "$root/$build/tests/vardun_sample_folder" "$sample" --editor
  fi
  cd "$sample"
  exec "$client"
fi

sample="$root/$build/sample-game"
# written again when the writer is newer than the folder
if [ ! -f "$sample/GameMode.dat" ] || [ "$root/$build/tests/vardun_sample_folder" -nt "$sample/GameMode.dat" ]; then
  rm -rf "$sample"
  "$root/$build/tests/vardun_sample_folder" "$sample"
fi
cd "$sample"
# The peer runs while its input stays open, on the front server's port 5700 of 127.0.0.1.
coproc PEER { exec "$root/$build/tests/vardun_peer" --script "$root/tests/fixtures/client/SampleWorld.peer" \
  --front-port 5700 --max-seconds 86400; }
peer_pid=$PEER_PID
trap 'kill "$peer_pid" 2>/dev/null; wait "$peer_pid" 2>/dev/null || true' EXIT
read -r -t 10 ports <&"${PEER[0]}" || { echo "The test peer did not start." >&2; exit 1; }
case $ports in
  PORT*) ;;
  *) echo "The test peer could not listen on port 5700: $ports" >&2; exit 1 ;;
esac
set +e
"$client"
code=$?
set -e
exit $code
