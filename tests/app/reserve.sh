#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: in the barracks it opens the reserve tab and sees its hero cards and its stash, moves a
# stash card into the reserve (the card then leads the reserve list and its shards count as
# owned), and in the mass-disenchant tab gives two stash cards of one kind for dust, which the
# rewards popup shows. What it presses it finds with `screen`.
#   reserve.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Barracks"
expect "scene BarracksScene"
send "wait 2"; pick "scene BarracksScene:*" "Reserve"; send "click $button"
send "wait 2"; send "screen"
expect "scene BarracksScene:*Sigrun Stormcaller*Ragna the Bold*| Stash |*[[]HEROES[]]*[[]Astrid Shieldmaiden[]]*[[]To reserve[]]*"
send "click Astrid Shieldmaiden"
send "wait 1"; pick "scene BarracksScene:*| 3 | 760 |*Astrid Shieldmaiden*" "To reserve"; send "click $button"
expect "popup PopupUseItem:*"
send "wait 1"; pick "popup PopupUseItem:*Are you sure, that you want to move this card to your Army Reserve?*" "Move It"
send "click $button"
expect "close PopupUseItem"
send "wait 2"; send "screen"
expect "scene BarracksScene:*| Stash | 1 | 2 | 2 |*"
send "click Shards"
send "wait 1"; send "screen"
# Astrid's 12 shards no longer count towards a card to make: the player owns one now.
expect "scene BarracksScene:* 12 | 12 |*[[]SHARDS[]]*[[]Astrid shard[]]*"
send "click Reserve"
send "wait 2"; send "screen"
expect "scene BarracksScene:* | 760 | 8 | 1 | 1 | Astrid Shieldmaiden | 700 |*"
send "click Disenchant"
send "wait 1"; pick "scene BarracksScene:*[[]DISENCHANT[]]*" "Hallvard the Grey"; send "click $button"
send "wait 1"; pick "scene BarracksScene:*| 0 | 2 | 1 | 15 [[]*[[]Common dust[]]*" "+"; send "click $button"
send "wait 1"; send "screen"
expect "scene BarracksScene:*| 0 | 2 | 2 | 30 *"
send "click Disenchant"
expect "popup PopupReward: Rewards | 30 [[]Common dust[]]*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
# Hallvard is gone from the stash and from the tab's badge; the rest stays.
send "wait 1"; send "screen"
expect "scene BarracksScene: 1 | 2 |*[[]DISENCHANT[]] [[]Astrid Shieldmaiden[]] [[]Raven of Odin[]] [[]Disenchant[]]*"
finish
in_order "scene City" "scene BarracksScene" "popup PopupUseItem*" "close PopupUseItem" "popup PopupReward*"
echo "reserve interactive test passed"
