#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server. A new player fights the wandering boss until the army's mana is spent; the fight check
# then offers the held mana bottle, which refills the mana and starts the fight. Spent again, with
# no bottle left, the same popup sells one for gems, and the fight starts once more.
# What it presses it finds with `screen`.
#   mana.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

# Presses the wandering boss in the bosses list and waits for the fight's start.
boss() {
    send "wait 1"; pick "scene WorldsScene:*" "Bosses"; send "click $button"
    expect "popup PopupAvailableBosses:*"
    send "wait 1"; send "click Frost Wyrm"
}
# The fight has started and ends in the finish popup, whose OK leads back.
fought() {
    expect "popup PopupFinishBattle:*"
    send "wait 1"; pick "popup PopupFinishBattle:*" "OK"; send "click $button"
    expect "close PopupFinishBattle"
}

start
new_player Sigrun
send "click Worlds"
expect "scene WorldsScene"
send "wait 2"; send "click Frostvale"

# 12 of 20 mana, 6 a fight: two fights spend it.
boss; fought
boss; fought
boss
expect "popup PopUpUseItem: 1 | You Have enough Mana to fight. Please use a Bottle of Mana.*[[]Drink[]]*"
send "wait 1"; send "click Drink"
expect "close PopUpUseItem"
fought

# Full again (20), less that fight's 6: two more fights leave 2, and no bottle is left.
boss; fought
boss; fought
boss
expect "popup PopUpUseItem: 0 | You Have enough Mana to fight. Please use a Bottle of Mana. | 20 *"
send "wait 1"; send "click UseButton"
expect "close PopUpUseItem"
fought
finish
grep -q "No such item\|You have no" "$err" && fail "a bottle was refused"
in_order "popup PopUpUseItem: 1 *" "popup PopupFinishBattle:*" "popup PopUpUseItem: 0 *" "popup PopupFinishBattle:*"
echo "mana: spent, refilled by the bottle, spent, refilled for gems"
