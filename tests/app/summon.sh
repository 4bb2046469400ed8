#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city's altar it opens a summon type, buys one summon for gold and sees the card
# in the reward popup, goes home and pages through the card catalogue. What it presses it finds
# with `screen`.
#   summon.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Thora
send "click Altar"
expect "scene SummonScene"
send "wait 2"; pick "scene SummonScene:*Hall of Heroes*Warband Call*" "Warband Call*"; send "click $button"
send "wait 1"; send "screen"
expect "scene SummonScene:*Call one warrior of the northern clans*x1*"
send "click BuyForItemOneButton"
expect "popup PopupSummonReward:*"
send "wait 2"; pick "popup PopupSummonReward:*You summoned*" "OK"; send "click $button"
expect "close PopupSummonReward"
send "wait 2"; pick "scene SummonScene:*" "Home"; send "click $button"
expect "scene City"
send "wait 2"; send "click Gallery"
expect "scene Gallery"
send "wait 1"; pick "scene Gallery:*Page 1 / 2*" "Next"; send "click $button"
send "wait 1"; send "screen"
expect "scene Gallery:*Page 2 / 2*"
finish
in_order "scene City" "scene SummonScene" "popup PopupSummonReward:*" "close PopupSummonReward" "scene City" \
    "scene Gallery"
echo "summon interactive test passed"
