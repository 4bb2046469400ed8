#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it opens the settings, turns the card effects off, picks another avatar
# from the grid and renames itself for gems (the name popup closes only on success); after a restart
# the player comes back to the city. Then it opens its pet and a pet it lacks among the guild hall's
# defenders. What it presses it finds with `screen`.
#   settings.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
pick "scene City:*" "Settings"; send "click $button"
expect "popup PopupSettings:*"
send "wait 1"; send "screen"
expect "popup PopupSettings:*You can register your account*[[]SIGN UP[]]*[[]Log in[]]*"
send "click Card effects"
send "click Avatar"
expect "popup PopupSelectFromGrid:*"
send "wait 1"; send "screen"
# Level 40 opens every avatar but the last.
expect "popup PopupSelectFromGrid:*Player's Avatars*[[]lvl 25[]]*[[]lvl 60 (off)[]]*"
send "click avatar_2"; send "click Select"
expect "close PopupSelectFromGrid"
send "wait 1"; send "click Change name"
expect "popup PopupPlayerName:*"
send "wait 1"; send "type PlayerName Odin Allfather"
pick "popup PopupPlayerName:*100*" "Rename"; send "click $button"
expect "close PopupPlayerName"
send "wait 1"; pick "popup PopupSettings:*" "X"; send "click $button"
expect "close PopupSettings"
finish

start
in_city
send "wait 2"; pick "scene City:*" "Guild"; send "click $button"
expect "scene GuildScene"
send "wait 1"; send "click Defenders"
send "wait 1"; send "screen"
expect "scene GuildScene:*Guild Defenders*"
# The pet the player owns opens with its level-up and evolve tabs.
pick "scene GuildScene:*" "Fenrir shard"; send "click $button"
expect "popup PopupDefender:*Fenrir Cub*"
send "wait 1"; send "screen"
expect "popup PopupDefender:*[[]Level up[]]*[[]Evolve[]]*"
pick "popup PopupDefender:*" "Close"; send "click $button"
expect "close PopupDefender"
send "wait 1"; pick "scene GuildScene:*" "Raven shard"; send "click $button"
expect "popup PopupDefender:*Raven of Odin*"
send "wait 1"; pick "popup PopupDefender:*" "Create"; send "click $button"
send "wait 1"; send "screen"
expect "popup PopupDefender:*0 / 20*"
finish
in_order "scene GuildScene" "popup PopupDefender:*Fenrir Cub*" "close PopupDefender" "popup PopupDefender:*Raven of Odin*"
echo "settings interactive test passed"
