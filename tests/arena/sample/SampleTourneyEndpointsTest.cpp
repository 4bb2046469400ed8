// The sample server's tourney: an army choice only for a round the player still has to fight and
// only among the player's armies, shown in the schedule afterwards; replays of fought battles only.
#include <gtest/gtest.h>

#include "records/BattleRecords.h"
#include "records/TourneyRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

using namespace Kestrune::Tourney;

class SampleTourneyEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        // Army choices are dropped ahead of the base set-up, so the schedule checked below shows
        // only what the test itself has sent.
        sample->state().erase("tourneyArmies");
        player_test::SampleSessionTest::SetUp();
    }
    // A missing answer and a refusal both give false; only the text "true" in Success counts as
    // kept.
    bool ChooseArmy(int round, int army) {
        auto request = std::make_shared<SendArmyRequest>();
        request->round = round;
        request->army = army;
        auto answer = Post<SendArmyResponse>("ChangeArmyTourney.do", request);
        return answer && answer->Success == "true";
    }
};

TEST_F(SampleTourneyEndpointsTest, AnArmyIsKeptOnlyForARoundStillToFightAndOnlyOneOfThePlayers) {
    struct Case {
        int round, army;
        bool kept;
    };
    // Round 1 refuses even army 1, which round 4 accepts, so there it is the round that is
    // refused. In round 4 armies 2 and -1 fail and 1 is kept. The accepted choice comes last, so
    // the schedule read afterwards would also show a refused one that had been stored for another
    // round.
    for (const Case c : {Case{1, 1, false}, Case{4, 2, false}, Case{4, -1, false}, Case{4, 1, true}})
        EXPECT_EQ(ChooseArmy(c.round, c.army), c.kept) << "round " << c.round << ", army " << c.army;
    auto schedule = Post<TourneyScheduleResponse>("ShowScheduleTourney.do", std::make_shared<TourneyScheduleRequest>());
    ASSERT_TRUE(schedule && schedule->Battles);
    const std::string& me = ThePlayer().playerName();
    for (const BattleResult& battle : *schedule->Battles)
        if (battle.EnemyFirstMember == me || battle.EnemySecondMember == me)
            EXPECT_EQ(battle.Army, battle.Round == 4 ? 1 : 0) << "round " << battle.Round;
}

TEST_F(SampleTourneyEndpointsTest, OnlyFoughtBattlesReplay) {
    // Captures the fixture because Post is one of its members.
    auto replay = [this](int id) {
        auto request = std::make_shared<Kestrune::BattleReplayRequest>();
        request->battleID = id;
        return Post<Kestrune::BattleReplayResponse>("ShowBattleTourney.do", request);
    };
    auto fought = replay(9001);
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->Success, "true");
    EXPECT_NE(fought->Battle, nullptr);
    // Battle 9005 is not fought yet. The server still answers, so the refusal is read from Success
    // and not from a null pointer.
    auto waiting = replay(9005);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->Success, "false");
}

}  // namespace
