// The sample server's arenas: a current and a past arena of one id, fights that cost entry items
// once per enemy, the paid new enemies and a reward that pays once.
#include <gtest/gtest.h>

#include "records/ArenaRecords.h"
#include "records/BattleRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

using Kestrune::ArenaBattleRequest;
using Kestrune::ArenaRefreshRequest;
using Kestrune::ShowArenasResponse;

class SampleArenaEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        // Dropped ahead of the base set-up, so no fight, claim or refreshed enemy list from before
        // counts in the test that follows.
        sample->state().erase("arenaStates");
        player_test::SampleSessionTest::SetUp();
    }
    // Each fight is in arena 11 with enemy type A; only the enemy and the mode vary. A refusal
    // also comes back as an answer, with Success "false", so callers look at that field and not
    // just at the pointer.
    std::shared_ptr<Kestrune::BattleData> Fight(int enemyId, bool berserk = false) {
        auto request = std::make_shared<ArenaBattleRequest>();
        request->arenaID = 11;
        request->enemyID = enemyId;
        request->enemyType = "A";
        request->arenaBerserk = berserk;
        return Post<Kestrune::BattleData>("/api/StartBattleArena", request);
    }
    std::shared_ptr<ShowArenasResponse> Single(int id, bool past) {
        auto request = std::make_shared<ArenaRefreshRequest>();
        request->arenaID = id;
        request->isPast = past;
        return Post<ShowArenasResponse>("/api/ShowArenaSingle", request);
    }
};

TEST_F(SampleArenaEndpointsTest, ACurrentAndAPastArenaOfOneIdAnswerApart) {
    auto all = Post<ShowArenasResponse>("api/ShowArenas", std::make_shared<SimpleData>());
    ASSERT_TRUE(all);
    int current = 0, past = 0;
    // The conditional yields one of the two counters itself, so the increment lands on the counter
    // that was chosen.
    for (const auto& arena : all->Arenas) (arena.IsPast ? past : current)++;
    EXPECT_GE(current, 1);
    EXPECT_GE(past, 1);
    // This request and the one below send the same id 11 and differ only in isPast, so the id
    // alone does not identify an arena.
    auto ended = Single(11, true);
    ASSERT_EQ(ended->Arenas.size(), 1u);
    EXPECT_TRUE(ended->Arenas[0].IsPast);
    EXPECT_FALSE(Single(11, false)->Arenas.at(0).IsPast);
}

TEST_F(SampleArenaEndpointsTest, AWinCostsItsTicketsOnceAndOpensTheRewardItReaches) {
    const int tickets = Amount("Arena ticket");
    auto won = Fight(302);  // Draugr, 20 power
    ASSERT_TRUE(won && won->PlayerState);
    EXPECT_TRUE(won->IsWin);
    EXPECT_EQ(won->PlayerState->Power, 20);
    EXPECT_EQ(won->PlayerState->Wins, 1);
    EXPECT_TRUE(won->PlayerState->Participate);
    ASSERT_TRUE(won->PlayerState->NearestReward);
    // The 20 power just won reaches the first reward, so the nearest one is already the next, at
    // 50.
    EXPECT_EQ(won->PlayerState->NearestReward->Count, 50);
    EXPECT_EQ(Amount("Arena ticket"), tickets - 1);
    EXPECT_EQ(Fight(302)->Success, "false") << "an enemy is fought once";
    // Read again because a refused second fight must not take another ticket.
    EXPECT_EQ(Amount("Arena ticket"), tickets - 1);

    auto lost = Fight(303);
    EXPECT_FALSE(lost->IsWin);
    EXPECT_EQ(lost->PlayerState->Losses, 1);
    // The loss follows directly on a win, so Series has to be 0 here whatever the win had made of
    // it.
    EXPECT_EQ(lost->PlayerState->Series, 0);
    // Berserk costs 3 tickets and the player has 1 left.
    ASSERT_EQ(Amount("Arena ticket"), 1);
    EXPECT_EQ(Fight(301, true)->Success, "false");
    // The berserk fight is refused as a whole: the one ticket is not taken as part payment.
    EXPECT_EQ(Amount("Arena ticket"), 1);

    auto arena = Single(11, false)->Arenas.at(0);
    const auto& rewards = arena.Rewards->PowerRewards.value();
    // A positive AwaitId marks a reward that can be claimed. With 20 power the first row has one,
    // while the second, at 50, has 0 or less.
    ASSERT_GT(rewards.at(0).AwaitId, 0);
    EXPECT_LE(rewards.at(1).AwaitId, 0);
    const int money = Amount("Money");
    auto claim = std::make_shared<Kestrune::ClaimRewardRequest>();
    // The claim names the reward by its AwaitId, not by its place in the list or the power it
    // needs.
    claim->rewardID = rewards.at(0).AwaitId;
    EXPECT_EQ(Post<EmptyResponse>("/api/ObtainAwaitReward", claim)->Success, "true");
    EXPECT_EQ(Amount("Money"), money + 200);
    // The same request is sent a second time; it must be refused and the money must stay at the
    // single gain of 200.
    EXPECT_EQ(Post<EmptyResponse>("/api/ObtainAwaitReward", claim)->Success, "false");
    EXPECT_EQ(Amount("Money"), money + 200);
}

TEST_F(SampleArenaEndpointsTest, NewEnemiesCostGemsAndComeFromThePool) {
    const int gems = Amount("Premium money");
    auto request = std::make_shared<ArenaRefreshRequest>();
    request->arenaID = 11;
    auto refreshed = Post<Kestrune::ArenaRefreshRespone>("/api/RefreshArena", request);
    ASSERT_TRUE(refreshed && refreshed->Arena && refreshed->Arena->PlayerState);
    EXPECT_EQ(Amount("Premium money"), gems - 10);
    std::vector<int> ids;
    for (const auto& e : refreshed->Arena->PlayerState->Enemies) ids.push_back(e.Id);
    // The three new enemies stand alone in the answer, so they replace the earlier ones, such as
    // 301 to 303 fought above, and are not added to them.
    EXPECT_EQ(ids, (std::vector<int>{304, 305, 306}));
    request->arenaID = 10;  // an ended arena offers none
    EXPECT_EQ(Post<Kestrune::ArenaRefreshRespone>("/api/RefreshArena", request)->Success, "false");
}

}  // namespace
