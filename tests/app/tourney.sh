#!/usr/bin/env bash
# A new player plays `kestrune --interactive` through standard input against the in-process sample
# server: from the city it opens the tourney (the activities building), reads its group's
# standings, the schedule of the next round and the results of the last played one, replays a
# result (the battle plays and comes back) and reads the division rewards; back in the city it
# opens the totem's game event and reads a quest's rewards and leaderboard. What it presses it
# finds with `screen`.
#   tourney.sh KESTRUNE
set -euo pipefail
kestrune="$1"
source "$(dirname "$0")/interactive-lib.sh"

start
new_player Odin
pick "scene City:*" "Tourney"; send "click $button"
expect "scene ActivitiesScene"
expect "popup Tourney*"
send "wait 2"; send "screen"
# The player's group, first two green and last four red; texts come first, then the buttons.
expect "popup Tourney:* Odin | 2 | 2 | 0 | W | W | Brynja | 2 | 1 | 1 | W | L | Hakon *Sigurd | 2 | 0 | 2 | L | L *[[]Select[]]*[[]Schedule[]]*[[]Results[]]*[[]Rewards[]]*"
# A standings row opens that player's profile.
send "click TourneyPlayer1"
expect "popup PopupPlayerInfo*"
send "wait 1"; send "screen"
expect "popup PopupPlayerInfo:*Brynja*"
send "click X"
expect "close PopupPlayerInfo"

# The schedule starts at round 3, after the two played ones: the player's battle has the squad
# chooser, the other battle none.
send "click Schedule"
send "wait 2"; send "screen"
expect "popup Tourney:*| 3 / 4 | Brynja | vs | Odin | 59M : 5? | Sigurd | vs | Hakon | 59M : 5? *[[]SCHEDULE[]]*[[]Only mine: off[]] [[]+[]] [[]1[]]"
# The second army for round 3, kept by the server: the reloaded row shows it.
send "click SquadSelecter"; send "wait 1"; send "click 2"; send "wait 2"
send "click Standings"; send "wait 1"; send "click Schedule"; send "wait 2"; send "screen"
expect "popup Tourney:*| 3 / 4 | Brynja | vs | Odin *[[]SCHEDULE[]]*[[]Only mine: off[]] [[]+[]] [[]2[]]"
# Only the player's battles still to fight, of every round: no round stepper.
send "click Only mine"; send "wait 2"; send "screen"
expect "popup Tourney:* Group | Brynja | vs | Odin | 59M : 5? | Odin | vs | Sigurd | 1D : 0H *[[]Only mine: on[]] [[]2[]] [[]1[]]"

# The results of round 2: the player beat Hakon; Sigurd and Brynja have not fought yet.
send "click Results"; send "wait 2"; send "screen"
expect "popup Tourney:*| 2 / 4 | Odin | Victory | vs | Hakon | Defeat | Brynja | vs | Sigurd *[[]RESULTS[]]*[[]Show results: o*[]] [[]-[]] [[]Watch[]]*"
# The replay plays and comes back to the results.
send "click Watch"
expect "popup PopupFinishBattle:*"
send "wait 1"; send "click OK"
send "wait 3"; send "screen"
expect "popup Tourney:*| 2 / 4 | Odin | Victory | vs | Hakon | Defeat *[[]RESULTS[]]*"

# The division's place rewards; closing leads to the city.
send "click Rewards"; send "wait 2"; send "screen"
expect "popup Tourney:*| 1 - 1 | 100 | 2 - 4 | 500 *[[]REWARDS[]]*"
send "click X"
expect "scene City"

# The totem's game event: a tab per quest, the first loaded at once; the second quest's score
# rewards (collected, claimable, not reached yet), place bands and leaderboard.
send "wait 2"; send "click Totem"
expect "popup PopupEventLeadboard*"
send "wait 2"; send "screen"
expect "popup PopupEventLeadboard:*Fights*[[]FIGHTS[]] [[]Offerings[]] [[]SCORE[]] [[]Places[]] [[]Leaderboard[]]*"
send "click Offerings"; send "wait 2"; send "screen"
expect "popup PopupEventLeadboard:*Offerings*| 100 / 100 | Collected! |*| 300 / 300 |*| 320 / 500 |*[[]Claim[]]*"
send "click Places"; send "wait 2"; send "screen"
expect "popup PopupEventLeadboard:*| 1 - 10 | 11 - 50 *"
send "click Leaderboard"; send "wait 2"; send "screen"
expect "popup PopupEventLeadboard:*| Astrid | Bjorn *"
finish
echo "tourney interactive test passed"
