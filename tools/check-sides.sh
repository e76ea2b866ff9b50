#!/bin/sh
# Each program links only its own side of the characters: the client program defines no function,
# vtable or type record of cltCharServer, the server program none of cltCharClient.
# Usage: tools/check-sides.sh <client program> <server program>
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <client program> <server program>" >&2; exit 2; }
status=0
check() {
    program=$1 other=$2
    [ -f "$program" ] || { echo "$program: no such program" >&2; status=1; return; }
    symbols=$(timeout 60 nm -C --defined-only "$program") || { echo "$program: nm failed" >&2; status=1; return; }
    found=$(printf '%s\n' "$symbols" | grep -E " ($other::|(typeinfo|typeinfo name|vtable) for $other\$)" || true)
    if [ -n "$found" ]; then
        echo "$program links $(printf '%s\n' "$found" | wc -l) symbols of $other, among them:"
        printf '%s\n' "$found" | head -20
        status=1
    fi
}
check "$1" cltCharServer
check "$2" cltCharClient
exit $status
