// The sample server's fights as the client meets them: a log computed from the two armies, the
// mana it costs, the rewards it pays and the stored logs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/BattleStarter.h"
#include "records/BattleRecords.h"
#include "records/SearchRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Shares the session of its base class, so requests go through the client's own path and the
// helpers read the player as the answers have updated it. Fight posts a plain BattleRequest for
// the given enemy; Held and Mana are read before and after, to check changes rather than fixed
// totals.
class SampleBattleEndpointsTest : public player_test::SampleSessionTest {
protected:
    std::shared_ptr<Kestrune::BattleData> Fight(const std::string& endpoint, const std::string& type, int id) {
        auto request = std::make_shared<Kestrune::BattleRequest>();
        request->enemyType = type;
        request->enemyID = id;
        return Post<Kestrune::BattleData>(endpoint, request);
    }
    int Held(const std::string& type) {
        auto* found = ThePlayer().namedResources.Find(type);
        // A resource the player has never had, or an entry without an object, counts as 0.
        return found && *found ? (*found)->Amount() : 0;
    }
    // Unlike Held this has no fallback: the stat must be there once the session is open.
    int Mana() { return (*ThePlayer().namedStats.Find("FATIGUE"))->BaseValue(); }
};

// The starting army: two squads (152/800 and a second card); the wolf defender is 5/50, the Frost
// Wyrm 900/12000.
TEST_F(SampleBattleEndpointsTest, AWeakDefenderIsBeatenTurnByTurnAndPays) {
    // Both balances are taken before the fight, since its answer changes the player straight away.
    const int money = Held("Money");
    const int mana = Mana();
    auto log = Fight("/api/StartBattleDefender", "D", 21);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->Success, "true");
    EXPECT_TRUE(log->IsWin);
    ASSERT_EQ(log->Armies.Opponent.size(), 1u);
    EXPECT_EQ(log->Armies.Opponent[0].Health, 50);
    EXPECT_EQ(log->Armies.Player.size(), 2u);
    ASSERT_GE(log->Battle.Turns.size(), 2u);
    const auto& first = log->Battle.Turns[0];
    EXPECT_EQ(first.Turn, 1);
    ASSERT_FALSE(first.Actions.empty());
    EXPECT_EQ(first.Actions[0].Action, Kestrune::BattleAction::SQUAD_ATTACK);
    // Health stops at 0 and does not go down to 50 - 152 = -102.
    EXPECT_EQ(first.Actions[0].Targets.at(0).Health, 0) << "152 attack against 50 health";
    EXPECT_EQ(first.Actions[0].Targets.at(0).Effects.at(0).Effect, Kestrune::EffectKeyword::DEATH);
    // The last turn holds the final state and no action.
    EXPECT_TRUE(log->Battle.Turns.back().Actions.empty());
    EXPECT_EQ(log->Battle.Turns.back().OpponentState.at(0).Health, 0);
    ASSERT_EQ(log->RewardsForBattle.size(), 1u);
    EXPECT_EQ(Held("Money"), money + 50) << "the answer's player block carries the reward";
    EXPECT_EQ(Mana(), mana - 6);

    auto replay = std::make_shared<Kestrune::BattleReplayRequest>();
    // No log is stored under this number, so the answer is a refusal and not an empty battle.
    replay->battleID = 999999;
    auto none = Post<Kestrune::BattleReplayResponse>("ShowBattleTourney.do", replay);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Success, "false");
    // The fight above was the first of this session, and its log is found under number 1.
    replay->battleID = 1;
    auto stored = Post<Kestrune::BattleReplayResponse>("ShowBattleTourney.do", replay);
    ASSERT_TRUE(stored && stored->Battle);
    EXPECT_FALSE(stored->Battle->Battle.Turns.empty());
}

TEST_F(SampleBattleEndpointsTest, TheDefenderASearchMeetsHasAnEnemyTypeTheLauncherStarts) {
    std::optional<Kestrune::Defender> met;
    // A search brings the defender only after some steps, so the test repeats it, up to ten times,
    // and stops at the first one met.
    for (int step = 0; step < 10 && !met; ++step) {
        auto data = std::make_shared<Kestrune::SearchRequestData>();
        data->regionID = 1;
        data->locationID = 2;  // "Pine wood", guarded by defender 21
        auto answer = Post<Kestrune::SearchResponse>("api/SearchInLocation", data);
        ASSERT_TRUE(answer && answer->Success == "true") << step;
        met = answer->Defender;
    }
    ASSERT_TRUE(met) << "the middle step brings the defender";
    std::string controller;
    Kestrune::BattleStarter::BattleType type{};
    // Route fills in both the endpoint and the battle type. The fight below uses that endpoint, so
    // the search, the launcher and the server have to agree on the enemy's type.
    ASSERT_TRUE(Kestrune::BattleStarter::Route(met->Type, controller, type)) << met->Type;
    EXPECT_EQ(type, Kestrune::BattleStarter::BattleType::DEFENDER);
    auto log = Fight(controller, met->Type, met->ID);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Success, "true");
}

TEST_F(SampleBattleEndpointsTest, AStrongBossWinsAndStays) {
    auto log = Fight("/api/StartBattleBoss", "B", 9001);
    ASSERT_TRUE(log);
    EXPECT_FALSE(log->IsWin);
    EXPECT_EQ(log->Armies.Opponent.at(0).Squad, 6) << "a boss fight";
    EXPECT_TRUE(log->RewardsForBattle.empty());
    // A loss means that every own squad is at 0 in the closing state, not just the last one hit.
    for (const auto& state : log->Battle.Turns.back().PlayerState) EXPECT_EQ(state.Health, 0);
    // A boss that was not beaten stays on the player's list.
    EXPECT_FALSE(ThePlayer().AvailableBosses.empty());
}

TEST_F(SampleBattleEndpointsTest, UnknownEnemiesAndSpentManaAreRefused) {
    // Neither refusal may cost mana: the 12 points must still cover the two fights that follow.
    EXPECT_EQ(Fight("/api/StartBattleBoss", "B", 1)->Success, "false");
    EXPECT_EQ(Fight("/api/StartBattleArena", "A", 1)->Success, "false");
    // 12 mana, 6 a fight: the third is refused and changes nothing.
    EXPECT_EQ(Fight("/api/StartBattleDefender", "D", 21)->Success, "true");
    EXPECT_EQ(Fight("/api/StartBattleDefender", "D", 21)->Success, "true");
    auto refused = Fight("/api/StartBattleDefender", "D", 21);
    EXPECT_EQ(refused->Success, "false");
    // Two fights at 6 use up the 12; the refused third must not take the balance below 0.
    EXPECT_EQ(Mana(), 0);
}

}  // namespace
