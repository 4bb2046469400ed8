#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it claims a reached achievement and today's daily bonus, reads the VIP
# levels, puts a wooden chest into its free treasure slot, waits out the slot's countdown and opens
# the chest for free. What it presses it finds with `screen`.
#   chest.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Achievements"
expect "popup PopupAchievements:*"
send "wait 1"; send "screen"
# Nearest to done first: the reached Warrior can be claimed.
expect "popup PopupAchievements:*Warrior*[[]Get[]]*"
pick "popup PopupAchievements:*" "Get"; send "click $button"
send "wait 2"; send "screen"
expect "popup PopupAchievements:*Warrior*Collected*"
send "click Bonuses"
send "wait 2"; send "screen"
expect "popup PopupAchievements:*Day 1*Daily Bonus*"
pick "popup PopupAchievements:*Daily Bonus*" "Get"; send "click $button"
expect "popup PopupReward:*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
send "wait 2"; send "screen"
expect "popup PopupAchievements:*Daily Bonus*"
send "click CloseButton"
expect "close PopupAchievements"
send "wait 1"; send "click VIP"
expect "popup PopupVip:*"
send "wait 1"; send "screen"
expect "popup PopupVip:*VIP 1*Add slot for chests #5*"
send "click ExitButton"
expect "close PopupVip"
send "wait 1"; send "click Chests"
expect "popup PopupTreasures:*"
send "wait 1"; send "screen"
# Slot 1 counts down its chest, slot 2 is free, the others are locked; the player holds two wooden chests.
expect "popup PopupTreasures:*VIP - 505*[[]Locked[]]*"
pick "popup PopupTreasures:*" "Wooden chest*"; send "click $button"
expect "popup PopupTreasureInfo:*"
send "wait 1"; send "screen"
expect "popup PopupTreasureInfo:*Wooden chest*1H : 0M*"
pick "popup PopupTreasureInfo:*" "Open"; send "click $button"
expect "close PopupTreasureInfo"
send "wait 1"; send "screen"
expect "popup PopupTreasures:*0M : *"
# The sample server readies a slotted wooden chest after 5 seconds.
send "wait 6"; send "screen"
expect "popup PopupTreasures:*Free*"
pick "popup PopupTreasures:*" "Free"; send "click $button"
expect "popup PopupReward:*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
send "wait 1"; send "screen"
expect "popup PopupTreasures:*"
finish
in_order "scene City" "popup PopupAchievements:*" "popup PopupReward:*" "close PopupAchievements" "popup PopupVip:*" \
    "popup PopupTreasures:*" "popup PopupTreasureInfo:*" "close PopupTreasureInfo" "popup PopupReward:*"
echo "chest interactive test passed"
