#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. Xvfb chooses a free display itself (-displayfd),
# so that runs started at the same moment never race for one number, and its authority file lies in
# a private folder that goes with the server.
#   bash tools/with-xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENTS...]
# The command's exit code is the script's.
set -euo pipefail
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: with-xvfb.sh [-s ARGS] COMMAND..." >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: bash tools/install-deps.sh installs it" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/vardun-xvfb.XXXXXX")
xvfb_pid=""
cmd_pid=""
cleanup() {
  if [ -n "$cmd_pid" ]; then
    kill "$cmd_pid" 2>/dev/null || true
    wait "$cmd_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server loads every cookie of its file whatever display it is filed under; the clients look
# theirs up by the number, added once it is known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$dir/auth"
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add ":0" . "$cookie"
# The display file exists before the server starts: the loop below may read it before the
# background job's redirection has created it.
: >"$dir/display"
# shellcheck disable=SC2086  # the server's arguments are words
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp $server_args 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
number=""
for _ in $(seq 300); do
  number=$(tr -dc '0-9' <"$dir/display")
  [ -n "$number" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
export DISPLAY=":$number"
# In the background, so that a TERM or INT reaches the trap at once and the command goes first,
# before its server; its standard input stays the script's.
set +e
"$@" <&0 &
cmd_pid=$!
wait "$cmd_pid"
code=$?
cmd_pid=""
set -e
exit $code
