#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the barracks it opens the card info popup of its army's leader, switches its tabs, levels
# the card up with dust and gold and sees the new level. What it presses it finds with `screen`.
#   cards.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Barracks"
expect "scene BarracksScene"
send "wait 2"; send "click Slot1/CardFull_UI"
expect "popup PopUpCardInfo:*"
send "wait 1"; pick "popup PopUpCardInfo:*Ragna the Bold*" "Combos"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*Storm of Asgard*" "Level up"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*4 / 10*" "+"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*" "Upgrade"; send "click $button"
send "wait 2"; send "screen"
expect "popup PopUpCardInfo:*Ragna the Bold | 5 | 132 |*5 / 10*"
finish
in_order "scene City" "scene BarracksScene" "popup PopUpCardInfo*"
echo "card screens interactive test passed"
