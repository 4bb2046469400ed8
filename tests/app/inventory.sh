#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it opens the inventory, opens one of its two wooden chests and sees the
# gold and the chests change in the fresh inventory; then, in the barracks, it buys a second
# Sigrun card for gems and sees its gems drop. What it presses it finds with `screen`.
#   inventory.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Inventory"
expect "popup PopupInventory:*"
send "wait 1"; pick "popup PopupInventory:*" "Wooden chest"; send "click $button"
send "wait 1"; send "screen"
expect "popup PopupInventory:*"
send "wait 1"; pick "popup PopupInventory:*" "Open"; send "click $button"
expect "popup PopupOpenBox:*"
send "wait 1"; pick "popup PopupOpenBox:*" "OK"; send "click $button"
expect "popup PopupReward:*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
# The fresh inventory waited behind the rewards: one chest left, 500 more gold.
expect "popup PopupInventory:*"
send "wait 1"; send "screen"
expect "popup PopupInventory: Inventory | 250 | 13.4K | 38 | 170 | 1 | *"
send "click X"
send "wait 1"; send "click Barracks"
expect "scene BarracksScene"
send "wait 3"; send "screen"
# The reserve list, after the army's two cards and three empty slots, starts with Sigrun (attack 174).
expect "scene BarracksScene:*Sigrun Stormcaller*[[]+[]] [[]174[]]*"
send "click 174"
expect "popup PopUpCardInfo:*"
send "wait 1"; pick "popup PopUpCardInfo:*Sigrun Stormcaller*" "Buy"; send "click $button"
expect "popup PopupUseItem:*"
send "wait 1"; send "screen"
# Buying hides the button's label behind the price: 200 of the player's 250 gems.
expect "popup PopupUseItem:*Sigrun Stormcaller for-za200 Gems right now? | 200 *[[]UseButton[]]*"
send "click UseButton"
expect "close PopupUseItem"
send "wait 2"; send "click Close"
# The bought card is revealed once the card popup is gone.
expect "popup PopupFindCard: New card! *Sigrun Stormcaller*"
send "wait 1"; pick "popup PopupFindCard:*" "Tap to continue"; send "click $button"
expect "close PopupFindCard"
send "wait 1"; send "click Home"
in_city
send "click Inventory"
expect "popup PopupInventory:*"
send "wait 1"; send "screen"
expect "popup PopupInventory: Inventory | 50 | 13.4K | *"
finish
in_order "scene City" "popup PopupInventory:*" "popup PopupOpenBox:*" "popup PopupReward:*" "popup PopupInventory:*" \
    "scene BarracksScene" "popup PopUpCardInfo:*" "popup PopupUseItem:*" "close PopupUseItem" "popup PopupFindCard:*" "scene City" \
    "popup PopupInventory:*"
echo "inventory interactive test passed"
