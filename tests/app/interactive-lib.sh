# Shared by the interactive end-to-end tests (sourced): a person plays `kestrune --interactive`
# through standard input and finds what to press with `screen`, as at the terminal. The sourcing
# script sets $kestrune first; $tmp, $data and the helpers below are then ready. Several clients
# may run at once: keep_client and use_client switch the helpers between them.
tmp=$(mktemp -d)
pid=""
server_pid=""
clients=0
declare -A client_pid client_to client_from client_err
cleanup() {
    # Clients already finished are gone: a failed kill must not end the trap under `set -e`.
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    for p in "${client_pid[@]}"; do kill "$p" 2>/dev/null || true; done
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
data="$tmp/data"
err="$tmp/err"  # the debug log of the client the helpers drive

fail() {
    echo "FAILED: $*"
    echo "--- screen log"; cat "$tmp/screen" 2>/dev/null || true
    echo "--- debug log"; tail -40 "$err" 2>/dev/null || true
    exit 1
}

# Starts the client on the data folder with its standard input and output on pipes, its debug
# log in $err; further arguments go to the client.
start() {
    : >"$tmp/screen"
    clients=$((clients + 1))
    local in="$tmp/in$clients" out="$tmp/out$clients"
    mkfifo "$in" "$out"
    "$kestrune" --interactive --data-dir "$data" "$@" <"$in" >"$out" 2>"$err" &
    pid=$!
    exec {to}>"$in" {from}<"$out"
}
# Names the client the helpers drive, so that use_client NAME returns to it after another start.
keep_client() {
    client_pid[$1]=$pid; client_to[$1]=$to; client_from[$1]=$from; client_err[$1]=$err
}
use_client() {
    pid=${client_pid[$1]}; to=${client_to[$1]}; from=${client_from[$1]}; err=${client_err[$1]}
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
    exec {from}<&-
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
# Asks for `screen` and, in its line like PATTERN, puts the button the tutorial arrow points at
# ("[label]<-") into $button.
arrowed() {
    send "screen"
    expect "$1"
    local b
    b=$(grep -o '\[[^]]*\]<-' <<<"$matched" | head -1) || true
    [ -n "$b" ] || fail "no button under the tutorial arrow in: $matched"
    b="${b%<-}"; b="${b#[}"; b="${b%]}"
    button="$b"
}
# The first-start tutorial, pressed where its arrow points: from the city's worlds button to the
# all-worlds map, the region, its location, the side panel's search and the search screen, whose
# search is pressed until the arrow goes; home leads back to the region map and "City" home.
follow_tutorial() {
    send "wait 2"; arrowed "scene City:*"; send "click $button"
    expect "scene WorldsScene"
    send "wait 2"; arrowed "scene WorldsScene:*"; send "click $button"
    send "wait 2"; arrowed "scene WorldsScene:*"; send "click $button"
    send "wait 2"; arrowed "scene WorldsScene:*"; send "click $button"
    local presses=0
    while :; do
        send "wait 2"; send "screen"
        expect "scene WorldsScene*"
        [[ "$matched" == *"[Search]<-"* ]] || break
        presses=$((presses + 1))
        [ $presses -le 7 ] || fail "the tutorial arrow stays on the search after $presses presses"
        send "click Search"
    done
    [ $presses -eq 7 ] || fail "the tutorial arrow left the search after $presses presses"
    # Home reloads the worlds scene on the searched region's map.
    send "click Home"
    send "wait 3"; pick "scene WorldsScene:*" "City"; send "click $button"
    expect "scene City"
}
# A new player on the started client: downloads the bundles when asked, picks a hero, types the
# name NAME, confirms, follows the first-start tutorial and stands in "City" among its buildings.
new_player() {
    expect "scene Loading"
    expect "popup PopupWithMascote:*"
    send "wait 1"; pick "popup PopupWithMascote:*" "Download"; send "click $button"
    expect "popup PopupSelectHero:*"
    send "wait 1"; pick "popup PopupSelectHero:*" "Hero101"; send "click $button"
    expect "popup PopupPlayerName:*"
    send "wait 1"; pick "popup PopupPlayerName:*<PlayerName>*" "OK"
    send "type PlayerName $1"; send "click $button"
    first_city
}
# A new player's first entry into "City": the login offer is closed and the tutorial followed.
first_city() {
    expect "scene City"
    city_free tutorial
    follow_tutorial
    city_free
}
# After entering "City": a login offer greets a player of its level on every start; it is closed
# so that the buildings are free to press.
in_city() {
    expect "scene City"
    city_free
}
# Closes the login offer if it covers the city; the city's buttons are then free to press, but
# for the one under the tutorial's arrow while the tutorial runs (city_free tutorial). The offer
# takes presses only once it has opened, so its close is pressed again until it goes.
city_free() {
    local tries=0
    send "wait 2"
    while :; do
        send "screen"
        expect "scene City:*"
        [[ "$matched" == *"[Shop]"* ]] && return 0
        tries=$((tries + 1))
        [ $tries -le 10 ] || fail "the city's buttons stay off: $matched"
        # `screen` lists the open popups just before the scene.
        if [[ "$(tail -2 "$tmp/screen" | head -1)" == "popup PopupOfferInfo:"* ]]; then
            send "click X"
        elif [ "${1:-}" = tutorial ]; then
            return 0
        fi
        send "wait 1"
    done
}
# The questions a new player is asked, in order, on the way to "City".
new_player_in_order() {
    in_order "scene Loading" "popup PopupBundlesUpdate*" "popup PopupWithMascote:*" "close PopupWithMascote" \
        "close PopupBundlesUpdate" "popup PopupSelectHero:*" "close PopupSelectHero" "popup PopupPlayerName:*" \
        "close PopupPlayerName" "scene City"
}
