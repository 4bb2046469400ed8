#!/usr/bin/env bash
# A person plays `kestrune --interactive` through standard input on a fresh data folder against
# the in-process sample server: chooses a hero, is refused a short name, types a name, confirms
# and arrives in "City"; presses every building there (each opens its target or the debug log
# names the part of the game that is missing) and replays the intro comics, picking a hero and
# coming back to the city. Started again with the same data folder, it logs in without asking.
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
first_city
# Every building a player can press, as screen lists them; the comics and the wisps come later,
# the barracks, the guild hall, the arena, the altar and the gallery leave the city, the mailbox, the shop, settings and
# the chat popup cover it and the inventory opens over it (their own tests play them).
pressed=0
while IFS= read -r b; do
    b="${b#[}"; b="${b%]}"
    [[ "$b" == *" (off)" || "$b" == "Comics" || "$b" == "Wisps" || "$b" == "Barracks" || "$b" == "Arena" || "$b" == "Tourney" || "$b" == "Totem" || "$b" == "Mail" ||
        "$b" == "Shop" || "$b" == "Guild" || "$b" == "Inventory" || "$b" == "OpenChat" ]] && continue
    [[ "$b" == "Altar" || "$b" == "Gallery" || "$b" == "Settings" ]] && continue
    send "click $b"; send "wait 1"
    pressed=$((pressed + 1))
done < <(grep -o '\[[^]]*\]' <<<"$matched")
[ "$pressed" -ge 8 ] || fail "only $pressed buildings to press in: $matched"
send "screen"
expect "scene City:*[[]Shop[]]*"
# The intro comics on top of the city: a hero is picked and confirmed, and the city is back.
pick "scene City:*" "Comics"; send "click $button"; send "wait 3"
pick "scene City:*" "Hero104"; send "click $button"; send "wait 1"
pick "scene City:*" "Confirm"; send "click $button"; send "wait 2"
send "screen"
expect "scene City:*[[]Shop[]]*"
send "dance"
expect "unknown command 'dance'; commands: *"
finish
missing=$(grep -c "(not built yet: " "$tmp/err" || true)
[ "$missing" -ge "$pressed" ] || fail "$pressed buildings pressed, $missing missing targets named in the debug log"
grep -q "Comics: hero 104 chosen" "$tmp/err" || fail "the comics did not take the hero"
in_order "scene Loading" "popup PopupBundlesUpdate*" "popup PopupWithMascote:*" "close PopupWithMascote" \
    "close PopupBundlesUpdate" "popup PopupSelectHero:*" "close PopupSelectHero" "popup PopupPlayerName:*" \
    "close PopupPlayerName" "scene City"
cp "$tmp/screen" "$tmp/first"

# Second start with the same data folder: a returning player, logged in without a question.
start
in_city
finish
in_order "scene Loading" "scene City"
if grep -Eq "popup (PopupWithMascote|PopupSelectHero|PopupPlayerName|PopupLogin)" "$tmp/screen"; then
    fail "the returning player was asked something"
fi
echo "interactive test passed"
