#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server. A new player searches the location "Pine wood" of the first region until its middle
# step meets the location's defender, fights it through the versus popup and the playback, wins
# and searches on. What it presses it finds with `screen`.
#   defender.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Hilda
send "click Worlds"
expect "scene WorldsScene"
send "wait 2"; send "click Frostvale"
send "wait 2"; send "click Pine wood"
send "wait 2"; pick "scene WorldsScene:*Pine wood*" "Search"; send "click $button"
# Three of its ten steps are searched; the fifth is the middle one.
for step in 4 5; do
    send "wait 2"; pick "scene WorldsScene:*" "Search"; send "click $button"
done
expect "popup PopupVS: 5 | 50 | VS *"
send "wait 1"; pick "popup PopupVS:*" "Fight!"; send "click $button"
expect "banner Turn 1"
expect "popup PopupFinishBattle: WINNER *"
send "wait 1"; pick "popup PopupFinishBattle:*" "OK"; send "click $button"
expect "close PopupFinishBattle"
send "wait 2"; pick "scene WorldsScene:*" "Search"; send "click $button"
send "wait 2"; send "screen"
expect "scene WorldsScene:*60%*"
finish
grep -q "no start endpoint" "$err" && fail "the launcher refused the defender"
echo "defender: met on the middle step, fought and beaten"
