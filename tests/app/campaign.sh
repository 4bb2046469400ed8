#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server. A new player follows the tutorial from the city to the first searched location; back
# there, the location is searched to its end: its last step meets the region's final boss and
# opens the location-finished popup, which leads back to the region map, where the boss is fought
# through the versus popup and the playback; home is the city. A finished location of the first region is then scouted fast,
# and its last open location searched to its end: back on the map, the region's reward is claimed.
# What it presses it finds with `screen`.
#   campaign.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Astrid
in_order "scene City" "scene WorldsScene" "scene City"

# The tutorial's location, seven of its ten steps searched.
send "click Worlds"
expect "scene WorldsScene"
send "wait 2"; send "click Troll peaks"
send "wait 2"; send "click Windy ridge"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Progress: 70%*[[]Search[]]*"
send "click Search"
send "wait 2"; send "screen"
expect "scene WorldsScene:*[[]70% (off)[]] [[]Search[]]*"
send "click Search"
send "wait 2"; send "screen"
expect "scene WorldsScene:*[[]80% (off)[]] [[]Search[]]*"
send "click Search"
send "wait 2"; send "click Search"
# The last step finishes the location and meets the region's final boss; the finish popup,
# on top, leads back to the region map, where the boss waits.
expect "popup PopupVS:*Ridge troll*"
expect "popup PopupFinishLocation:*"
send "wait 1"; send "click OK"
expect "close PopupFinishLocation"
send "wait 3"; send "click Final boss"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Ridge troll*[[]Fight[]]*"
send "click Fight"
expect "popup PopupVS:*"
send "wait 1"; send "click Fight!"
expect "popup PopupFinishBattle:*"
send "wait 1"; pick "popup PopupFinishBattle:*" "OK"; send "click $button"
send "wait 3"; pick "scene WorldsScene:*" "City"; send "click $button"
expect "scene City"

# A finished location: scout it with one scroll and one endurance bottle.
send "wait 1"; send "click Worlds"
expect "scene WorldsScene"
send "wait 2"; send "click Frostvale"
send "wait 2"; send "click Cold shore"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Progress: 100%*[[]Fast search[]]*"
send "click Fast search"
expect "popup PopupFastSearch:*"
send "wait 1"; send "click Scout"
expect "close PopupFastSearch"

# The region's last open location searched to its end (the popups of its steps closed on the way):
# back on the region map, whose reward cards are all found, the panel opens on the claim.
send "wait 1"; send "click Pine wood"
send "wait 2"; send "click Search"
presses=0 looks=0
while :; do
    looks=$((looks + 1))
    [ $looks -le 30 ] || fail "Pine wood's search is stuck"
    send "wait 2"; send "screen"
    expect "scene WorldsScene*"
    top="$(tail -2 "$tmp/screen" | head -1)"
    if [[ "$top" == "popup PopupFinishLocation:"* ]]; then break
    elif [[ "$top" == "popup PopupVS:"* ]]; then send "click Give up"
    elif [[ "$top" == "popup "* ]]; then send "click OK"
    else
        presses=$((presses + 1))
        [ $presses -le 8 ] || fail "Pine wood is not searched through after $presses presses"
        send "click Search"
    fi
done
send "click OK"
expect "close PopupFinishLocation"
send "wait 3"; send "screen"
expect "scene WorldsScene:*Frostvale | 5 / 5 |*[[]Get rewards[]]*"
send "click Get rewards"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Frostvale*"
[[ "$matched" == *"[Get rewards]"* ]] && fail "the claimed reward is still offered: $matched"
# The open button still shows the region after a location was shown.
send "click Cold shore"
send "wait 2"; send "click Close"
send "wait 2"; send "click Region"
send "wait 2"; send "screen"
expect "scene WorldsScene:*Frostvale | 5 / 5 |*Reward collected*"
send "wait 1"; pick "scene WorldsScene:*" "City"; send "click $button"
expect "scene City"
finish
echo "campaign interactive test passed"
