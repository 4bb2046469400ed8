#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server. A new player follows the tutorial from the city to the first searched location; back
# there, the location is searched to its end: its last step meets the region's final boss and
# opens the location-finished popup, which leads back to the region map, where the boss is fought
# through the versus popup and the playback; home is the city. A finished location of the first region is then scouted fast.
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
send "wait 1"; pick "scene WorldsScene:*" "City"; send "click $button"
expect "scene City"
finish
echo "campaign interactive test passed"
