#!/usr/bin/env bash
# A player plays `kestrune --interactive` through standard input against the in-process sample
# server. After the first-start tutorial the player opens the trip region from the city's ship,
# enters its first board (its bundles downloaded on the way), taps the dice, walks onto a chest
# that opens, and goes home through the board's region popup. The city's harbour then opens the
# trip map with its side panel on the region. What it presses it finds with `screen`.
#   trip.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Ingrid

send "click Ship"
expect "popup PopupTripRegion:*Skerries*"
send "wait 1"; send "click Skerries"
expect "scene JourneyScene"
send "wait 3"; send "screen"
expect "scene JourneyScene:*[[]Home[]]*{Dice}*"
send "click Dice"
# The first roll ends on one of the chests of cells 1 to 3, which opens with its reward.
expect "popup PopupReward*"
send "wait 3"; pick "popup PopupReward*" "OK"; send "click $button"
send "wait 2"; send "click Home"
expect "popup PopupTripRegion:*"
send "wait 1"; pick "popup PopupTripRegion:*" "Home"; send "click $button"
expect "scene City"

# The harbour opens the trip map. The sample region asks for no reward cards and its reward is
# unclaimed, so the side panel opens on the region at once; "Region" shows it again.
send "wait 2"; pick "scene City:*" "Harbour"; send "click $button"
expect "scene TripScene"
send "wait 3"; send "screen"
expect "scene TripScene:*Whale road | 0 / 0 | Progress: 0%*[[]Close[]]*"
send "click Close"
send "wait 2"; send "screen"
expect "scene TripScene:*[[]Skerries[]]*[[]Region[]]*"
[[ "$matched" == *"Whale road"* ]] && fail "the closed panel still shows: $matched"
send "click Region"
send "wait 2"; send "screen"
expect "scene TripScene:*Whale road | 0 / 0*"
send "click Home"
expect "scene City"
finish
echo "trip interactive test passed"
