#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it opens the card info popup of its army's leader, switches its tabs, levels
# the card up with dust and gold and sees the new level. What it presses it finds with `screen`.
#   cards.sh KESTRUNE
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


# A new player opens the card info popup of the army's leader from the city, looks at its tabs,
# levels it up with dust and gold, and sees the new level.
start
expect "scene Loading"
expect "popup PopupWithMascote:*"
send "wait 1"; pick "popup PopupWithMascote:*" "Download"; send "click $button"
expect "popup PopupSelectHero:*"
send "wait 1"; pick "popup PopupSelectHero:*" "Hero101"; send "click $button"
expect "popup PopupPlayerName:*"
send "wait 1"; pick "popup PopupPlayerName:*<PlayerName>*" "OK"
send "type PlayerName Odin"; send "click $button"
expect "scene City"
send "wait 1"; send "click LeaderCard"
expect "popup PopUpCardInfo:*"
send "wait 1"; pick "popup PopUpCardInfo:*Ragna the Bold*" "Combos"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*Storm of Asgard*" "Level up"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*4 / 10*" "+"; send "click $button"
send "wait 1"; pick "popup PopUpCardInfo:*" "Upgrade"; send "click $button"
send "wait 2"; send "screen"
expect "popup PopUpCardInfo:*Ragna the Bold | 5 | 132 |*5 / 10*"
finish
in_order "scene City" "popup PopUpCardInfo*"
echo "card screens interactive test passed"
