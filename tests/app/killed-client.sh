#!/usr/bin/env bash
# A client killed in "City" right after making a new player (no clean exit, so nothing is saved at
# the end) finds that player again at the next start: the in-process sample server saved it when
# it was made.
#   killed-client.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Ragna
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""
grep -q '"Ragna"' "$data/sample-server-state.json" || fail "the killed client's player was not saved"

start
in_city
finish
if grep -Eq "popup (PopupWithMascote|PopupSelectHero|PopupPlayerName|PopupLogin)" "$tmp/screen"; then
    fail "the player made before the kill was asked again"
fi
echo "killed-client test passed"
