#!/usr/bin/env bash
# Builds the game client and runs it.
#   bash tools/run.sh GAMEFOLDER   the client in that game folder, against the servers its ServerIP.dat names
#   bash tools/run.sh --launcher   the launcher VardunRun in a fresh copy of the sample game folder: it
#                                  brings the copy up to date from the test patch server on loopback
#                                  and then starts the client there, against the test peer
#   bash tools/run.sh              the client in the sample game folder (written into the build folder
#                                  once, and again after its writer changed), against the test peer on
#                                  loopback as front and game server, into the sample village
#   bash tools/run.sh --editor     the map editor (program mode 3) on the sample village map, in its own
#                                  sample folder, without any server
#   bash tools/run.sh --server     the client in the sample game folder against the project's own game
#                                  server VardunServer on 127.0.0.1, with the database manager's peer
#                                  keeping the sample world's persons in build/run/sample-db (what the
#                                  server saves stays there for the next run) and the test peer as the
#                                  front server naming that one world, the village's raccoons to
#                                  fight and their salves to pick up (the README's sixth step);
#                                  ending the client or SIGTERM ends all three
# JOBS (default: the number of cores) caps the build jobs.
set -euo pipefail
# the game folder is taken from where the script was called, before it moves to the source tree
game=""
launcher=0
editor=0
own_server=0
if [ "${1:-}" = "--launcher" ]; then
  launcher=1
  shift
elif [ "${1:-}" = "--editor" ]; then
  editor=1
  shift
elif [ "${1:-}" = "--server" ]; then
  own_server=1
  shift
fi
if [ $# -ge 1 ]; then
  game=$(cd "$1" && pwd) || { echo "No game folder: $1" >&2; exit 2; }
fi
cd "$(dirname "$0")/.."
root=$(pwd)
build=build/run

if [ $launcher -eq 1 ]; then
  # One launcher run at a time: the lock is taken before anything of the last run's copy, key store
  # or ports is touched, and held by this script, the launcher and the client it starts.
  mkdir -p "$build"
  exec 9>>"$build/launcher-run.lock"
  if ! flock -n 9; then
    echo "Another 'bash tools/run.sh --launcher' is running in $root/$build/launcher-game; end it first." >&2
    exit 1
  fi
fi

# The packages come first, so that xvfb-run is there when the display is missing.
bash tools/install-deps.sh 9>&-
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the client needs a window." >&2
  echo "Without a desktop, run it under a virtual X server: xvfb-run -a bash tools/run.sh" >&2
  exit 2
fi
targets=(Vardun vardun_peer vardun_sample_folder VardunRun vardun_patch_peer VardunServer vardun_dbpeer)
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
# (nothing the build may leave running holds the launcher run's lock)
build_client 9>&-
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
if [ $launcher -eq 1 ]; then
  # A fresh copy and a key store of its own each time, so that every run shows the update: the key
  # says version 355 is installed, the patch server has 356 and 357 (the English client's own).
  copy="$root/$build/launcher-game"
  export XDG_CONFIG_HOME="$root/$build/launcher-config"
  rm -rf "$copy" "$XDG_CONFIG_HOME"
  cp -r "$sample" "$copy"
  sample="$copy"
  pidfile="$root/$build/launcher-client.pid"
  rm -f "$pidfile"
  # the client the launcher starts tells its process id, so that this script waits for it
  wrapper="$root/$build/launcher-client.sh"
  printf '#!/bin/sh\necho $$ > "%s"\nexec "%s" "$@"\n' "$pidfile" "$client" >"$wrapper"
  chmod +x "$wrapper"
  # the patch server runs while the fifo stays open, that is until this script ends
  fifo="$root/$build/launcher-patch.fifo"
  ports_file="$root/$build/launcher-patch.ports"
  rm -f "$fifo" "$ports_file"
  mkfifo "$fifo"
  exec 7<>"$fifo"
  "$root/$build/tests/vardun_patch_peer" --versions 356,357 --max-seconds 86400 \
    --key 'Software\Tevrak\VardunEng' --installed 355 --path "$copy" --filename "$wrapper" <&7 >"$ports_file" 9>&- &
  patch_pid=$!
  patch_ports=""
  for _ in $(seq 100); do
    patch_ports=$(head -n 1 "$ports_file" 2>/dev/null || true)
    [ -n "$patch_ports" ] && break
    sleep 0.1
  done
  case $patch_ports in
    PORT*) ;;
    *) echo "The test patch server could not start: ${patch_ports:-no answer}" >&2; exit 1 ;;
  esac
  # a port of its own: the front server's peer holds 5700 on this machine
  read -r _ patch_port _ <<<"$patch_ports"
  export VARDUN_PATCH_PORT=$patch_port
fi
if [ $own_server -eq 1 ]; then
  exec bash "$root/tools/run-server.sh" "$root/$build" "$sample" "$client"
fi
cd "$sample"
# The peer runs while its input stays open, on the front server's port 5700 of 127.0.0.1.
coproc PEER { exec "$root/$build/tests/vardun_peer" --script "$root/tests/fixtures/client/SampleWorld.peer" \
  --front-port 5700 --max-seconds 86400 9>&-; }
peer_pid=$PEER_PID
trap 'kill "$peer_pid" ${patch_pid:-} 2>/dev/null; wait "$peer_pid" 2>/dev/null || true' EXIT
read -r -t 10 ports <&"${PEER[0]}" || { echo "The test peer did not start." >&2; exit 1; }
case $ports in
  PORT*) ;;
  *) echo "The test peer could not listen on port 5700: $ports" >&2; exit 1 ;;
esac
set +e
if [ $launcher -eq 1 ]; then
  "$root/$build/programs/vardunrun/VardunRun"
  code=$?
  # the launcher has ended; the client it started runs on until its window closes
  if [ $code -eq 0 ] && [ -f "$pidfile" ]; then
    client_pid=$(cat "$pidfile")
    while kill -0 "$client_pid" 2>/dev/null; do sleep 1; done
  fi
else
  "$client"
  code=$?
fi
set -e
exit $code
