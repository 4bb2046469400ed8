#!/usr/bin/env bash
# Two players chat through one sample game server and its chat server: Odin's client runs them
# in-process, Thora's client talks to that game server, whose login names the same chat server.
# Odin opens the chat from the city's mini chat and sends a line into the channel; Thora sees it
# in her city's mini chat and in her chat popup. What they press they find with `screen`.
#   chat.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"
unset KESTRUNE_SERVER KESTRUNE_BUNDLE_HOSTS KESTRUNE_DEVICE_ID KESTRUNE_CHAT

data="$tmp/odin"; err="$tmp/odin-err"; start
new_player Odin
keep_client odin
url=$(sed -n 's/^.*Started the sample game server at \([^ ,]*\).*$/\1/p' "$err" | head -1)
[ -n "$url" ] || fail "Odin's client started no sample game server"

data="$tmp/thora"; err="$tmp/thora-err"; start --server "$url"
new_player Thora
keep_client thora
# Both mini chats are on screen once the chat server has let each player in.
for who in thora odin; do
    use_client "$who"
    for _ in $(seq 20); do grep -q "ChatIs CONNECTED!" "$err" && break; send "wait 0.5"; send "screen"; expect "scene City:*"; done
    grep -q "ChatIs CONNECTED!" "$err" || fail "$who's chat did not connect"
    send "wait 2"; pick "scene City:*" "OpenChat"
done

use_client odin
send "click OpenChat"
expect "popup PopupChat:*"
send "wait 1"; send "type MessegeText Hail from the gate"; send "click Send"
send "wait 2"; send "screen"
expect "popup PopupChat:*Hail from the gate*[[]Odin[]]*"

use_client thora
send "wait 1"; send "screen"
expect "scene City:*Odin : Hail from the gate*"
send "click OpenChat"
expect "popup PopupChat:*"
send "wait 1"; send "screen"
expect "popup PopupChat:*Hail from the gate*[[]Odin[]]*"
finish
use_client odin
finish
echo "chat interactive test passed"
