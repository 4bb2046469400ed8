#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city through the portal to the all-worlds map, into a region's map, where the
# region's completed reward cards are claimed; a finished location's side panel scouts it fast;
# the region's final boss is fought through the versus popup and the playback, and the first kill
# leads back to the all-worlds map; home is the city. What it presses it finds with `screen`.
#   campaign.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Astrid
send "click Worlds"
expect "scene WorldsScene"
send "wait 2"; send "screen"
expect "scene WorldsScene:*[[]Frostvale[]]*"
send "click Frostvale"
send "wait 2"; send "screen"
# Every reward card of the region is in: the panel opens on the claim.
expect "scene WorldsScene:*Rewards for completing the region:*[[]Get rewards[]]*"
send "click Get rewards"
send "wait 2"; send "screen"
expect "scene WorldsScene:*[[]Cold shore[]]*"
[[ "$matched" == *"[Get rewards]"* ]] && fail "the claimed reward is still offered"

# A finished location: scout it with one scroll and one endurance bottle.
send "click Cold shore"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Progress: 100%*[[]Fast search[]]*"
send "click Fast search"
expect "popup PopupFastSearch:*"
send "wait 1"; send "click Scout"
expect "close PopupFastSearch"

# The final boss.
send "click Close"
send "wait 2"; send "click Final boss"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Ice giant*[[]Fight[]]*"
send "click Fight"
expect "popup PopupVS:*"
send "wait 1"; send "click Fight!"
expect "popup PopupFinishBattle:*"
send "wait 1"; pick "popup PopupFinishBattle:*" "OK"; send "click $button"
send "wait 3"; send "screen"
# A first kill shows the all-worlds map again, a loss the region map: either way home is near.
expect "scene WorldsScene:*[[]City[]]*"
send "click City"
expect "scene City"
finish
echo "campaign interactive test passed"
