#!/usr/bin/env bash
# A store purchase survives a kill: the client is SIGKILLed while the sample server (slowed down)
# still owes its answer to "BuySomething.do". At the next start the purchase is posted at the
# login and credited once, and nothing stays pending; a purchase in that later run is credited
# too (the store's transaction ids do not start again).
#   store-purchase-killed.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

# Opens the shop's gems tab from the city, waiting SECONDS (2) for each answer; its line is left
# in $matched.
gems_tab() {
    send "click Shop"
    expect "popup PopupShop:*"
    send "wait ${1:-2}"; send "click Gems"
    send "wait ${1:-2}"; send "screen"
    expect "popup PopupShop:*Pouch of gems*"
}
gems_held() { sed -n 's/^popup PopupShop: Gems | \([0-9]*\) .*/\1/p' <<<"$matched"; }
# True when the data folder's file holds no purchase still owed.
nothing_pending() {
    ! grep -q '"purchaseID"' "$data/purchases/pending" 2>/dev/null &&
        ! grep -q '"productId"' "$data/services/store.json" 2>/dev/null
}

start
new_player Odin
gems_tab
before=$(gems_held)
[ -n "$before" ] || fail "no gems count in: $matched"
finish

# Every answer now comes 3 s late: the kill lands while the purchase's answer is owed.
KESTRUNE_SAMPLE_LATENCY_MS=3000 start
in_city
# The login offer comes late as well: it is closed before the shop is opened.
send "wait 8"; city_free
gems_tab 8
pick "popup PopupShop:*Pouch of gems*" "\$0.99"; send "click $button"
for _ in $(seq 100); do grep -q 'purchase of "kestrune.gems.pouch" succeeded' "$err" && break; sleep 0.1; done
grep -q 'purchase of "kestrune.gems.pouch" succeeded' "$err" || fail "the store sold nothing"
sleep 0.5
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""
grep -q '"kestrune.gems.pouch"' "$data/purchases/pending" || fail "the killed purchase was not kept"
grep -q '"Payload"' "$data/purchases/pending" || fail "the killed purchase was kept without its receipt"
grep -q '"kestrune.gems.pouch"' "$data/services/store.json" || fail "the store did not keep the unfinished purchase"

start
in_city
send "wait 3"
gems_tab
[ "$(gems_held)" = $((before + 100)) ] || fail "after the restart the gems read $(gems_held), not $((before + 100))"
nothing_pending || fail "a purchase stays pending after the restart: $(cat "$data/purchases/pending")"

# A purchase of this later run is credited as well.
pick "popup PopupShop:*Pouch of gems*" "\$0.99"; send "click $button"
expect "popup PopupReward:*100*"
send "wait 1"; pick "popup PopupReward:*" "OK"; send "click $button"
expect "close PopupReward"
send "wait 1"; send "screen"
expect "popup PopupShop:*"
[ "$(gems_held)" = $((before + 200)) ] || fail "the second run's purchase left the gems at $(gems_held)"
finish
nothing_pending || fail "the second run's purchase stays pending"
echo "store purchase killed test passed"
