#!/usr/bin/env bash
# A developer build of `kestrune --interactive` against the in-process sample server: the city
# shows the battle test and the developer scene only with --developer. The battle test opens the
# older battle scene, which without a fight to show goes to the finish popup, whose OK leads back
# to the city; the developer scene, without a saved e-mail login, offers the login popup, its
# "EditSquad" opens the older squad editor and its "Siege" the defender list of a location.
#   legacy.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "wait 1"; send "screen"
expect "scene City:*"
[[ "$matched" == *"Battle test"* ]] && fail "the battle test shows without --developer"
finish

start --developer
in_city
send "wait 2"; pick "scene City:*" "Battle test"; send "click $button"
expect "scene Battle"
expect "popup PopupFinishBattle:*"
send "wait 1"; pick "popup PopupFinishBattle:*" "OK"; send "click $button"
expect "scene City"
send "wait 2"; pick "scene City:*" "Developer"; send "click $button"
expect "scene TestScene"
expect "popup PopupLogin:*"
send "wait 1"; send "screen"
expect "scene TestScene:*[[]EditSquad*"
expect "popup PopupLogin:*"
send "click X"
expect "close PopupLogin"
# The older squad editor on the default army's first squad: a reserve card joins the free slot.
send "wait 1"; send "click EditSquad"
expect "popup PopupEditSquad:*"
send "wait 1"; send "screen"
expect "popup PopupEditSquad:*[[]120[]] [[]+[]]*[[]174[]]*"
send "click +"; send "click 174"
send "wait 2"; send "screen"
expect "popup PopupEditSquad:*[[]120[]] [[]174[]] [[]+[]]*"
# The defender list of the first location with defenders: an arena enemy row (name, attack,
# health, fight) whose press starts the defender's fight and closes the list.
send "click X"
expect "close PopupEditSquad"
send "wait 1"; send "click Siege"
expect "popup PopupSiege:*"
send "wait 1"; send "screen"
expect "popup PopupSiege:*| 5 | 50 |*[[]Fight[]]*[[]Close[]]*"
send "click Fight"
expect "close PopupSiege"
finish
