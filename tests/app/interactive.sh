#!/usr/bin/env bash
# A person plays `kestrune --interactive` through standard input on a fresh data folder against
# the in-process sample server: chooses a hero, is refused a short name, types a name, confirms
# and arrives in "City" (the tutorial leads it through its first search); presses every building
# there (each opens its own scene or popup) and replays the intro comics, picking a hero and
# coming back to the city. Started again with the same data folder, it logs in without asking.
# What it presses it finds with `screen`, as a person at the terminal would.
# With PART/PARTS ("2/2") it presses only every PARTS-th building from the PART-th on, so that the
# buildings can be shared among tests that run side by side; the comics and the returning player
# belong to the first part.
#   interactive.sh KESTRUNE [PART/PARTS]
set -euo pipefail
kestrune="$1"
part="${2:-1/1}"; parts="${part#*/}"; part="${part%/*}"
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
new_player_in_order
# Every building a player can press, as screen lists them, opens its own screen: a scene of its own
# or a popup over the city; none is missing. Each is pressed on a fresh start, so that what one
# opens does not stand in the way of the next (their own tests play them further); the comics
# come below, and the wisps only stir their particles.
buildings=$(grep -o '\[[^]]*\]' <<<"$matched")
pressed=0
listed=0
while IFS= read -r b; do
    b="${b#[}"; b="${b%]}"
    [[ "$b" == *" (off)" || "$b" == "Comics" || "$b" == "Wisps" ]] && continue
    listed=$((listed + 1))
    [ $(((listed - 1) % parts + 1)) -eq "$part" ] || continue
    mark=$(wc -l <"$tmp/screen")
    send "click $b"; send "wait 2"; send "screen"
    expect "scene *"
    opened=$(tail -n +$((mark + 1)) "$tmp/screen" | grep -Eo '^(popup|scene) [A-Za-z]+' | grep -v '^scene City$' | head -1 || true)
    [ -n "$opened" ] || fail "pressing $b opened nothing"
    if grep -q "(not built yet: " "$err"; then fail "pressing $b: $(grep "(not built yet: " "$err" | head -1)"; fi
    pressed=$((pressed + 1))
    finish
    start
    in_city
done <<<"$buildings"
[ "$listed" -ge 15 ] || fail "only $listed buildings to press in: $buildings"
[ "$pressed" -gt 0 ] || fail "part $part of $parts pressed no building"
if [ "$part" -ne 1 ]; then
    finish
    echo "interactive test, part $part of $parts, passed"
    exit 0
fi
# The intro comics on top of the city (the screen it names): a hero is picked and confirmed, and
# the city is back.
pick "scene City:*" "Comics"; send "click $button"; send "wait 3"
pick "scene Comics:*" "Hero104"; send "click $button"; send "wait 1"
pick "scene Comics:*" "Confirm"; send "click $button"; send "wait 2"
send "screen"
expect "scene City:*[[]Shop[]]*"
send "dance"
expect "unknown command 'dance'; commands: *"
finish
grep -q "Comics: hero 104 chosen" "$tmp/err" || fail "the comics did not take the hero"

# Second start with the same data folder: a returning player, logged in without a question.
start
in_city
finish
in_order "scene Loading" "scene City"
if grep -Eq "popup (PopupWithMascote|PopupSelectHero|PopupPlayerName|PopupLogin)" "$tmp/screen"; then
    fail "the returning player was asked something"
fi
echo "interactive test passed"
