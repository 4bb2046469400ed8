#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it enters the barracks, where its first army holds two cards, drags the
# card of the first slot into the empty third slot and sees the slots change; after a restart the
# barracks show the same army. What it presses it finds with `screen`.
#   barracks.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Barracks"
expect "scene BarracksScene"
send "wait 2"; send "screen"
# The slots in order: the two cards (by their attack), then three empty slots to add a card to.
expect "scene BarracksScene:*[[]120[]] [[]143[]] [[]+[]] [[]+[]] [[]+[]]*"
send "drag Slot1/CardFull_UI Slot3"
send "wait 2"; send "screen"
# The dragged card's slot was lifted above its neighbours, so it is listed last: slots 2 to 5, then 1.
expect "scene BarracksScene:*[[]143[]] [[]120[]] [[]+[]] [[]+[]] [[]+[]]*"
finish

start
in_city
send "click Barracks"
expect "scene BarracksScene"
send "wait 2"; send "screen"
expect "scene BarracksScene:*[[]+[]] [[]143[]] [[]120[]] [[]+[]] [[]+[]]*"
finish
echo "barracks interactive test passed"
