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
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
data="$tmp/data"

fail() {
    echo "FAILED: $*"
    echo "--- screen log"; cat "$tmp/screen" 2>/dev/null || true
    echo "--- debug log"; tail -40 "$tmp/err" 2>/dev/null || true
    exit 1
}

# Starts the client with its standard input and output on pipes.
start() {
    : >"$tmp/screen"
    coproc KS { exec "$kestrune" --interactive --data-dir "$data" 2>"$tmp/err"; }
    pid=$KS_PID
    exec {to}>&"${KS[1]}" {from}<&"${KS[0]}"
}
send() { echo "$1" >&"$to"; }
# Reads screen-log lines until one matches the glob pattern (60 s at most); it is kept in $matched.
matched=""
expect() {
    local line
    while IFS= read -r -t 60 line <&"$from"; do
        echo "$line" >>"$tmp/screen"
        [[ "$line" == $1 ]] && { matched="$line"; return 0; }
    done
    fail "no screen-log line like '$1'"
}
# Asks for `screen` and, in its line like PATTERN, picks the first pressable button whose label is
# like GLOB into $button.
pick() {
    send "screen"
    expect "$1"
    button=""
    local b
    while IFS= read -r b; do
        b="${b#[}"; b="${b%]}"
        [[ "$b" == *" (off)" ]] && continue
        [[ "$b" == $2 ]] && { button="$b"; return 0; }
    done < <(grep -o '\[[^]]*\]' <<<"$matched")
    fail "no pressable button like '$2' in: $matched"
}
finish() {
    send "wait 1"; send quit
    exec {to}>&-
    while IFS= read -r -t 30 line <&"$from"; do echo "$line" >>"$tmp/screen"; done
    wait "$pid" || fail "kestrune exited with $?"
    pid=""
}
# The screen log holds these lines in this order (globs).
in_order() {
    local want=("$@") i=0 line
    while IFS= read -r line; do
        [ $i -lt ${#want[@]} ] && [[ "$line" == ${want[$i]} ]] && i=$((i + 1))
    done <"$tmp/screen"
    [ $i -eq ${#want[@]} ] || fail "screen log lacks '${want[$i]}' in its place"
}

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
send "wait 2"; send "screen"
expect "scene City:*[[]Shop[]]*"
# Every building a player can press, as screen lists them; the comics and the wisps come later.
pressed=0
while IFS= read -r b; do
    b="${b#[}"; b="${b%]}"
    [[ "$b" == *" (off)" || "$b" == "Comics" || "$b" == "Wisps" ]] && continue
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
expect "scene City"
send "wait 2"; send "screen"
expect "scene City:*[[]Shop[]]*"
finish
in_order "scene Loading" "scene City"
if grep -Eq "popup (PopupWithMascote|PopupSelectHero|PopupPlayerName|PopupLogin)" "$tmp/screen"; then
    fail "the returning player was asked something"
fi
echo "interactive test passed"
