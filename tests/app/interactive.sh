#!/usr/bin/env bash
# A person plays `kestrune --interactive` through standard input on a fresh data folder against
# the in-process sample server: chooses a hero, is refused a short name, types a name, confirms
# and arrives in "City". Started again with the same data folder, it logs in without asking.
# What it presses it finds with `screen`, as a person at the terminal would.
#   interactive.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

# First start: a new player.
start
expect "scene Loading"
expect "popup PopupWithMascote:*"
send "wait 1"; pick "popup PopupWithMascote:*" "Download"; send "click $button"
expect "popup PopupSelectHero:*"
send "wait 1"; pick "popup PopupSelectHero:*" "Hero101"; send "click $button"
expect "popup PopupPlayerName:*"
send "wait 1"; pick "popup PopupPlayerName:*<PlayerName>*" "OK"
send "type PlayerName Odi"; send "click $button"; send "wait 1"; send "screen"
expect "popup PopupPlayerName:*It must contain 4 letters or more.*<PlayerName: Odi>*"
send "type PlayerName Odin"; send "click $button"
expect "scene City"
send "wait 1"; send "screen"
expect "scene City:*Odin*"
send "dance"
expect "unknown command 'dance'; commands: *"
finish
new_player_in_order
grep -q "City: Odin" "$tmp/err" || fail "City does not show the player Odin"
cp "$tmp/screen" "$tmp/first"

# Second start with the same data folder: a returning player, logged in without a question.
start
expect "scene City"
send "wait 1"; send "screen"
expect "scene City:*Odin*"
finish
in_order "scene Loading" "scene City"
if grep -Eq "popup (PopupWithMascote|PopupSelectHero|PopupPlayerName|PopupLogin)" "$tmp/screen"; then
    fail "the returning player was asked something"
fi
grep -q "City: Odin" "$tmp/err" || fail "City does not show the player Odin"
echo "interactive test passed"
