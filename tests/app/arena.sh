#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it enters the arena scene, opens the current Frost Arena, loses to its
# strongest enemy and beats the next one, sees its counters change, and claims the power reward
# the win reached. What it presses it finds with `screen`.
#   arena.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
pick "scene City:*" "Arena"; send "click $button"
expect "scene ArenaScene"
send "wait 1"; send "screen"
expect "scene ArenaScene:*[[]Clan Clash[]]*[[]Frost Arena[]]*"
send "click Frost Arena"
send "wait 1"; send "screen"
# Texts come first, then the buttons.
expect "scene ArenaScene:*Frost Arena*Power 0*Wins 0*Losses 0*Next reward at*20*Jotunn Champion*Draugr*Skald*[[]Fight[]] [[]i[]] [[]Fight[]] [[]i[]] [[]Fight[]]*"

# The first row is the strongest enemy: a loss.
send "click Fight"
expect "popup PopupVS*"
send "wait 1"; send "click Fight!"
# The fight plays over the arena: the screen log names the battle scene, then the arena again.
expect "scene BattleScene"
expect "popup PopupFinishBattle*"
send "wait 1"; send "click OK"
expect "scene ArenaScene"
send "wait 2"; send "screen"
expect "scene ArenaScene:*Power 0*Wins 0*Losses 1*Jotunn Champion*Lost*Draugr*[[]Fight[]] [[]i[]] [[]Fight[]]*"

# The next one is beaten: 20 power, which reaches the first reward.
send "click Fight"
expect "popup PopupVS*"
send "wait 1"; send "click Fight!"
expect "popup PopupFinishBattle*"
send "wait 1"; send "click OK"
send "wait 2"; send "screen"
expect "scene ArenaScene:*Power 20*Wins 1*Losses 1*Next reward at*50*Draugr*Win*"

send "click Rewards"
expect "popup PopupArenaRewards*"
send "wait 1"; send "screen"
expect "popup PopupArenaRewards:*20*50*100*[[]Claim[]]*"
send "click Claim"
# What the claim brought shows on top of the rewards.
expect "popup PopupReward:*200*"
send "wait 1"; send "click OK"
send "wait 1"; send "screen"
expect "popup PopupArenaRewards:*20*Collected!*50*100*"
finish
echo "arena interactive test passed"
