#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it enters the guild hall, opens the list of all guilds, joins the guild
# that lets anybody in and sees its application go through; after a restart the hall shows that
# guild as the player's own. What it presses it finds with `screen`.
#   guild.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
pick "scene City:*" "Guild"; send "click $button"
expect "scene GuildScene"
send "wait 1"; send "screen"
expect "scene GuildScene:*[[]Create Guild[]]*[[]All Guilds[]]*"
send "click All Guilds"
expect "popup PopupGuildList:*"
send "wait 1"; send "screen"
# The first guild takes anybody; the last is full and offers no join.
expect "popup PopupGuildList:*Ravens of the North*Iron Wolves*Frost Giants*"
[[ "$matched" == *"Frost Giants"*"[Join]"* ]] && fail "a full guild offers to join: $matched"
pick "popup PopupGuildList:*" "Join"; send "click $button"
send "wait 1"; send "screen"
# The join went through: the Ravens' row says so and offers no join any more.
expect "popup PopupGuildList:*Applied*[[]Ravens of the North[]] [[]Iron Wolves[]] [[]Join[]] [[]Frost Giants[]]*"
finish

start
in_city
pick "scene City:*" "Guild"; send "click $button"
expect "scene GuildScene"
send "wait 1"; send "screen"
expect "scene GuildScene:*[[]Ravens of the North[]]*[[]Leave Guild[]]*"
send "click Ravens of the North"
expect "popup PopupGuild:*"
send "wait 1"; send "screen"
expect "popup PopupGuild:*Ravens of the North*Astrid*Bjorn*Odin*"
finish
echo "guild interactive test passed"
