#!/usr/bin/env bash
# A new player plays `kestrune --interactive` against the in-process sample server: from the city
# it opens the shop, buys a bag of gold in the market for gems and sees its gems drop, then buys
# the starter pack through the store sandbox and sees its reward. What it presses it finds with
# `screen`.
#   shop.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
send "click Shop"
expect "popup PopupShop:*"
send "wait 2"; send "screen"
# It opens on the offers: the starter pack at its store price, the energy bundle for gems.
expect "popup PopupShop:*Starter pack*Energy bundle*[[]\$0.99[]] [[]60[]]*"
send "click Market"
send "wait 2"; send "screen"
expect "popup PopupShop:*Bag of gold*"
pick "popup PopupShop:*Bag of gold*" "10"; send "click $button"
expect "popup PopupReward:*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
send "wait 1"; send "screen"
expect "popup PopupShop:* 240 *"
send "click Offers"
send "wait 2"; pick "popup PopupShop:*Starter pack*" "\$0.99"; send "click $button"
expect "popup PopupOfferInfo:*Starter pack*"
send "wait 1"; pick "popup PopupOfferInfo:*" "Buy"; send "click $button"
# The sandbox store takes it, the server confirms it, the offer closes and its reward shows.
expect "close PopupOfferInfo"
expect "popup PopupReward:*5.0K*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
expect "close PopupReward"
finish
grep -q "purchase of \"kestrune.offer.starter\" succeeded" "$err" || fail "the sandbox store sold nothing"
echo "shop interactive test passed"
