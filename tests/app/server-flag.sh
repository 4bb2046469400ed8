#!/usr/bin/env bash
# `kestrune --server URL` with nothing else set, against the sample server running on its own on
# loopback: on a fresh data folder the bundles come from the game server's address, and a new
# player goes through the bundle question, the hero and the name to "City".
#   server-flag.sh KESTRUNE SAMPLE_SERVER
set -euo pipefail
kestrune="$1"
sample_server="$2"
source "$(dirname "$0")/interactive-lib.sh"
unset KESTRUNE_SERVER KESTRUNE_BUNDLE_HOSTS

"$sample_server" --port 0 >"$tmp/server" 2>&1 &
server_pid=$!
for _ in $(seq 50); do grep -q "listening on" "$tmp/server" && break; sleep 0.1; done
url=$(sed -n 's/^sample server listening on //p' "$tmp/server")
[ -n "$url" ] || fail "the sample server did not start: $(cat "$tmp/server")"

start --server "$url"
new_player Sigrid
finish
new_player_in_order
echo "server-flag test passed"
