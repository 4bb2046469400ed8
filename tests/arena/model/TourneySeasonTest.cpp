// The tourney's season state from a schedule answer, the standings tint and which battles the
// schedule and results tabs list.
#include <gtest/gtest.h>

#include "arena/TourneyManager.h"
#include "arena/TourneyTabs.h"
#include "engine/object/GameObject.h"
#include "tests/support/GameTest.h"

namespace {

using Kestrune::Tourney::BattleResult;
using Orvenna_Main::Scripts::Tourney::Tourney;
using Orvenna_Main::Scripts::Tourney::TourneyManager;

class TourneySeasonTest : public engine::testing::GameTest<> {};

// The default members serve the tests in which only the round and the state matter.
BattleResult Battle(int id, int round, const char* state, const char* first = "A", const char* second = "B") {
    BattleResult battle;
    battle.Battle = id;
    battle.Round = round;
    battle.State = state;
    battle.EnemyFirstMember = first;
    battle.EnemySecondMember = second;
    return battle;
}

// In the first case round 3 is still READY while rounds 1 and 2 have a winner, so the answer is 2
// although the current round is 3. In the second nothing has been fought and the current round 1
// is used. In the third there are no battles, and round 4 stands by itself.
TEST_F(TourneySeasonTest, TheLastPlayedRoundIsTheLastFoughtOneElseTheCurrentRound) {
    struct Case {
        std::vector<BattleResult> battles;
        int round;
        int lastPlayed;
    };
    const Case cases[] = {
        {{Battle(3, 3, "READY"), Battle(1, 1, "WIN_FIRST"), Battle(2, 2, "WIN_SECOND")}, 3, 2},
        {{Battle(1, 1, "READY"), Battle(2, 1, "READY")}, 1, 1},
        {{}, 4, 4},
    };
    // One manager takes all three answers in turn, so each must replace what the one before left:
    // a stale battle list would spoil the last case, which has none.
    auto* manager = engine::GameObject::CreateUI("Tourney")->AddComponent<TourneyManager>();
    for (const Case& c : cases) {
        Kestrune::Tourney::TourneyScheduleResponse answer;
        answer.Round = c.round;
        answer.Battles = c.battles;
        manager->TakeSchedule(answer);
        EXPECT_EQ(manager->LastPlayedRound, c.lastPlayed) << "round " << c.round;
        // The first case comes in as rounds 3, 1, 2, so this holds only if the manager sorts its
        // battles by round. Starting at 1 keeps i - 1 valid and skips an empty list.
        for (size_t i = 1; i < manager->Battles.size(); ++i)
            EXPECT_LE(manager->Battles[i - 1].Round, manager->Battles[i].Round);
    }
}

TEST_F(TourneySeasonTest, APlayerOutsideTheSeasonIsToldSoThoughTheChooserStartsAtOne) {
    auto* manager = engine::GameObject::CreateUI("Tourney")->AddComponent<TourneyManager>();
    // 0 and -1 both give MyDivision 1, while 3 passes unchanged. ReportedDivision keeps the raw
    // number, which is the only way left to tell a player with no division from one in division 1.
    for (int division : {0, -1, 3}) {
        Kestrune::Tourney::TourneyScheduleResponse answer;
        answer.MyDivision = division;
        answer.MyGroup = 0;
        manager->TakeSchedule(answer);
        EXPECT_EQ(manager->MyDivision, std::max(1, division));
        EXPECT_EQ(manager->MyGroup, 1);
        EXPECT_EQ(manager->ReportedDivision, division);
    }
}

// Of ten rows, 0 and 1 are green, 2 to 5 clear and 6 to 9 red. In a short table the two bands meet
// and green wins: of three rows the last four would cover them all, yet only row 2 is red.
TEST_F(TourneySeasonTest, StandingsAreGreenAtTheTopAndRedForTheLastFour) {
    const engine::Color green{0, 230 / 255.f, 40 / 255.f, 100 / 255.f};
    const engine::Color red{141 / 255.f, 13 / 255.f, 3 / 255.f, 150 / 255.f};
    const engine::Color clear{0, 0, 0, 0};
    struct Case {
        int count;
        std::vector<engine::Color> colors;
    };
    const Case cases[] = {
        {3, {green, green, red}},
        {6, {green, green, red, red, red, red}},
        {10, {green, green, clear, clear, clear, clear, red, red, red, red}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(Tourney::RowColor(i, c.count), c.colors[size_t(i)]) << c.count << " " << i;
}

TEST_F(TourneySeasonTest, TheScheduleListsBattlesNotFoughtAndTheResultsTheFoughtOnesOfThePlayer) {
    const std::vector<BattleResult> battles = {Battle(1, 1, "WIN_FIRST", "Me", "B"), Battle(2, 1, "WIN_SECOND", "C", "D"),
                                               Battle(3, 2, "READY", "B", "Me"), Battle(4, 2, "READY", "C", "D"),
                                               Battle(5, 3, "READY", "Me", "C")};
    // Only the ids are compared, in the order kept, so a changed order fails as well as a wrong
    // choice.
    auto ids = [](const std::vector<BattleResult>& kept) {
        std::vector<int> out;
        for (const auto& b : kept) out.push_back(b.Battle);
        return out;
    };
    using Orvenna_Main::Scripts::Tourney::TourneyResults;
    // Without the own-battles flag the round decides: both battles of round 2 are listed,
    // including the one between C and D.
    EXPECT_EQ(ids(TourneySchedule::Kept(battles, false, 2, "Me")), (std::vector<int>{3, 4}));
    // With the flag the round no longer limits the list: battle 3 of round 2 and battle 5 of round
    // 3 both have "Me" as a member and are not fought yet.
    EXPECT_EQ(ids(TourneySchedule::Kept(battles, true, 2, "Me")), (std::vector<int>{3, 5}));
    // Both battles of round 1 already have a winner, so nothing is left to schedule.
    EXPECT_EQ(ids(TourneySchedule::Kept(battles, false, 1, "Me")), std::vector<int>{});
    // Here too the round alone decides without the flag, so battles 3 and 4 are listed although
    // they are still READY.
    EXPECT_EQ(ids(TourneyResults::Kept(battles, false, 2, "Me")), (std::vector<int>{3, 4}));
    // Battle 1 is from round 1 although round 2 is asked for. Battles 3 and 5 drop out as not
    // fought, and battle 2 because the player is not in it.
    EXPECT_EQ(ids(TourneyResults::Kept(battles, true, 2, "Me")), (std::vector<int>{1}));
}

}  // namespace
