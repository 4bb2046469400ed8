#!/usr/bin/env bash
# Two players on one sample server that keeps its players in a state folder: Odin writes Thora a
# mail from the city's mailbox; after the server and Thora's client restart, Thora opens her
# mailbox and reads it. What they press they find with `screen`.
#   mail.sh KESTRUNE SAMPLE_SERVER
set -euo pipefail
kestrune="$1"
sample_server="$2"
source "$(dirname "$0")/interactive-lib.sh"
unset KESTRUNE_SERVER KESTRUNE_BUNDLE_HOSTS KESTRUNE_DEVICE_ID

start_server() {
    "$sample_server" --port 0 --state "$tmp/server-state" >"$tmp/server" 2>&1 &
    server_pid=$!
    url=""
    for _ in $(seq 50); do
        url=$(sed -n 's/^sample server listening on //p' "$tmp/server")
        [ -n "$url" ] && break
        sleep 0.1
    done
    [ -n "$url" ] || fail "the sample server did not start: $(cat "$tmp/server")"
}
stop_server() {
    kill "$server_pid"; wait "$server_pid" || true
    server_pid=""
}

mkdir -p "$tmp/server-state"
start_server
data="$tmp/thora"; start --server "$url"
new_player Thora
finish

data="$tmp/odin"; start --server "$url"
new_player Odin
send "click Mail"
expect "popup PopupMailBox:*"
send "wait 2"; pick "popup PopupMailBox:*" "Write"; send "click SendNew"
expect "popup PopupWriteNewMail:*"
send "wait 1"
send "type Whom Thora"
send "type Theme Hail"
send "type MailText Meet me at the gate"
send "click Send"
expect "close PopupWriteNewMail"
send "wait 1"; send "click Sent"
send "wait 2"; send "screen"
expect "popup PopupMailBox:*Thora*[[]Hail[]]*"
# A second mail from the inbox page's own form.
send "click Inbox"
send "wait 2"; pick "popup PopupMailBox:*" "New"; send "click $button"
send "wait 1"
send "type Whom Thora"
send "type Theme Again"
send "type MailText Bring mead"
send "click Send"
send "wait 2"; send "click Sent"
send "wait 2"; send "screen"
expect "popup PopupMailBox:*[[]Again[]]*[[]Hail[]]*"
# The sender of the welcome mail: profile, army view and back.
send "click Inbox"
send "wait 2"; send "click AvatarArea"
expect "popup PopupPlayerInfo:*"
send "wait 2"; pick "popup PopupPlayerInfo:*" "Army"; send "click $button"
send "wait 1"; pick "popup PopupPlayerInfo:*[[]Back[]]*" "Back"; send "click $button"
send "wait 1"; pick "popup PopupPlayerInfo:*" "Army"
finish

stop_server
[ -s "$tmp/server-state/sample-server-state.json" ] || fail "the server kept no state file"
start_server
data="$tmp/thora"; start --server "$url"
expect "scene City"
send "wait 2"; send "click Mail"
expect "popup PopupMailBox:*"
send "wait 2"; send "screen"
expect "popup PopupMailBox:*Odin*[[]Hail[]]*"
send "click Hail"
send "wait 2"; send "screen"
expect "popup PopupMailBox:*Meet me at the gate*"
finish
echo "mail interactive test passed"
