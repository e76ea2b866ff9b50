#!/usr/bin/env bash
# The sample run against the project's own game server (tools/run.sh --server calls it once the
# programs are built): bash tools/run-server.sh BUILD SAMPLEFOLDER CLIENT
#   1. the database manager's peer on free ports, keeping the accounts in BUILD/sample-db;
#   2. VardunServer in BUILD/sample-server (written once, and again after its writer changed), linked
#      to the peer, its clients' port a free one;
#   3. the test peer as the front server on port 5700, its world list naming that server;
#   4. the client in SAMPLEFOLDER.
# Ending the client, SIGTERM or SIGINT ends all three; each gets SIGTERM and a few seconds, then
# SIGKILL.
set -euo pipefail
build=$1
sample=$2
client=$3
root=$(cd "$(dirname "$0")/.." && pwd)
run="$build/server-run"
mkdir -p "$run"
server_folder="$build/sample-server"
if [ ! -f "$server_folder/GameMode.dat" ] || [ "$build/tests/vardun_sample_folder" -nt "$server_folder/GameMode.dat" ]; then
  rm -rf "$server_folder"
  "$build/tests/vardun_sample_folder" "$server_folder" --server
fi

pids=()
# Ends a child: SIGTERM, up to 5 s, then SIGKILL.
stop_child() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  local i
  trap - EXIT INT TERM
  # the front, then the server (it saves its persons to the database peer), then the database peer
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_child "${pids[$i]}"; done
  exec 7>&- 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The first line of a child's output that starts with the prefix, waiting up to 60 s while the child
# lives.
first_line() {
  local file=$1 prefix=$2 pid=$3 line
  for _ in $(seq 600); do
    line=$(grep -m 1 "^$prefix" "$file" 2>/dev/null || true)
    if [ -n "$line" ]; then
      echo "$line"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# the database peer lives while its input, a fifo this script holds, stays open
fifo="$run/dbpeer.fifo"
rm -f "$fifo"
mkfifo "$fifo"
exec 7<>"$fifo"
"$build/tests/vardun_dbpeer" --folder "$build/sample-db" <&7 >"$run/dbpeer.out" 2>&1 &
pids+=($!)
ports=$(first_line "$run/dbpeer.out" "PORTS " "${pids[0]}") || {
  echo "The database manager's peer could not start: $(cat "$run/dbpeer.out")" >&2
  exit 1
}
read -r _ db db2 logdb master front trade <<<"$ports"

"$build/programs/server/VardunServer" --folder "$server_folder" --service-area 8 --client-port 0 --db-port "$db" \
  --db2-port "$db2" --logdb-port "$logdb" --master-port "$master" --front-port "$front" --trade-port "$trade" \
  </dev/null >"$run/server.out" 2>&1 &
pids+=($!)
listen=$(first_line "$run/server.out" "LISTEN " "${pids[1]}") || {
  echo "The game server could not start; its output is in $run/server.out:" >&2
  tail -n 20 "$run/server.out" >&2
  exit 1
}
read -r _ game_port <<<"$listen"

"$build/tests/vardun_peer" --script "$root/tests/fixtures/client/SampleFront.peer" --front-port 5700 \
  --world-port "$game_port" --max-seconds 86400 <&7 >"$run/front.out" 2>&1 &
pids+=($!)
first_line "$run/front.out" "PORT " "${pids[2]}" >/dev/null || {
  echo "The front server's peer could not listen on port 5700: $(cat "$run/front.out")" >&2
  exit 1
}

echo "The game server listens on 127.0.0.1:$game_port; its log is in $run/server.out."
cd "$sample"
set +e
"$client" &
client_pid=$!
pids+=("$client_pid")
wait "$client_pid"
code=$?
set -e
exit $code
