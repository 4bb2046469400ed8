// The arena runtime: orders of rewards and enemies, refreshes in place, and the records the server
// may leave out.
#include <gtest/gtest.h>

#include "engine/json/Reader.h"
#include "model/arena/ArenaRuntime.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"

namespace {

using Kestrune::ArenaData;
using Kestrune::ArenaRuntime;

class ArenaRuntimeTest : public engine::testing::GameTest<> {
protected:
    // Parses one record as the server would send it. A failed parse is reported with its JSON and
    // yields an empty record, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    static ArenaData Read(const std::string& json) {
        auto data = engine::json::Read<ArenaData>(json);
        EXPECT_TRUE(data.has_value()) << json;
        return data.value_or(ArenaData{});
    }
};

TEST_F(ArenaRuntimeTest, RewardsAscendAndEnemiesComeMostPowerFirst) {
    // Each list arrives out of order: power rewards 100 then 50, position ranges from 11 then from
    // 1, enemies 5, 12, 8. Building the arena has to sort them, rewards upwards and enemies
    // downwards.
    ArenaRuntime arena(Read(R"({"ArenaID":7,"Rewards":{
        "PowerRewards":[{"Count":100},{"Count":50}],
        "PositionRewards":[{"positionMin":11,"positionMax":20},{"positionMin":1,"positionMax":10}]},
        "PlayerState":{"Enemies":[{"Id":1,"powerForWin":5},{"Id":2,"powerForWin":12},{"Id":3,"powerForWin":8}]}})"));
    EXPECT_EQ(arena.Rewards.PowerRewards.at(0).Count, 50);
    EXPECT_EQ(arena.Rewards.PositionRewards.at(0).positionMin, 1);
    std::vector<int> order;
    for (const auto& e : arena.PlayerState->Enemies) order.push_back(e.powerForWin);
    EXPECT_EQ(order, (std::vector<int>{12, 8, 5}));
}

TEST_F(ArenaRuntimeTest, ARecordWithoutStandingListsOrRewardsStillBuildsAnArena) {
    ArenaRuntime arena(Read(R"({"ArenaID":3,"Members":null,"Rewards":{"BestPrize":{"CardTypeID":999}}})"));
    // The record has no PlayerState, yet the arena makes one with default values, so code that
    // reads the standing or listens to it needs no null check. Its Items do stay null.
    ASSERT_NE(arena.PlayerState, nullptr);
    EXPECT_FALSE(arena.PlayerState->Participate);
    EXPECT_FALSE(arena.PlayerState->NearestReward.has_value());
    EXPECT_EQ(arena.PlayerState->Items, nullptr);
    EXPECT_TRUE(arena.Members.empty());
    EXPECT_TRUE(arena.Rewards.PowerRewards.empty());
    EXPECT_EQ(arena.Rewards.bestReward, nullptr) << "an unknown card type gives no best prize";
    // A refresh without a standing keeps the standing and raises nothing.
    int raised = 0;
    arena.PlayerState->StateChanged.AddListener([&] { ++raised; });
    // The listener sits on the existing standing. Had the refresh reset that standing to defaults
    // and announced it, raised would be 1.
    arena.UpdateArenaData(Read(R"({"ArenaID":3})"), false);
    EXPECT_EQ(raised, 0);
}

TEST_F(ArenaRuntimeTest, ACurrentAndAPastArenaOfOneIdKeepTheirOwnCountdowns) {
    auto current = std::make_shared<ArenaRuntime>(Read(R"({"ArenaID":11,"RemainingTime":500})"));
    auto past = std::make_shared<ArenaRuntime>(Read(R"({"ArenaID":11,"IsPast":true,"RemainingTime":0})"));
    EXPECT_EQ(current->RemainingTime->ID, "Arena11");
    // The id alone would give both timers the name "Arena11", so the past arena's timer needs
    // another one. The tick below then moves only the current countdown, from 500 to 499.
    EXPECT_NE(past->RemainingTime->ID, current->RemainingTime->ID);
    current->RemainingTime->DoTick();
    EXPECT_EQ(current->RemainingTime->TimeRemain(), 499);
    // The past arena goes in first, so a lookup that compared only the id would return it for both
    // calls.
    Kestrune::Player::Instance().AvailableArenas = {past, current};
    EXPECT_EQ(Kestrune::FindArena(11, false), current);
    EXPECT_EQ(Kestrune::FindArena(11, true), past);
    EXPECT_EQ(Kestrune::FindArena(12, false), nullptr);
}

TEST_F(ArenaRuntimeTest, ARefreshUpdatesInPlaceKeepingNamesAndTimerListeners) {
    ArenaRuntime arena(Read(R"({"ArenaID":5,"ArenaName":"Old","RemainingTime":100,"PlayerState":{"Power":10,"Wins":1}})"));
    int ticks = 0, changes = 0, raised = 0;
    // Hooked to the first timer, before any refresh. The check at the end depends on this listener
    // being carried along when the countdown is renewed.
    arena.RemainingTime->onValueChanged->AddListener([&](std::int64_t, std::int64_t) { ++ticks; });
    arena.PlayerState->Power->onValueChanged.AddListener([&](int, int) { ++changes; });
    arena.PlayerState->StateChanged.AddListener([&] { ++raised; });
    auto same = Read(R"({"ArenaID":5,"ArenaName":"New","RemainingTime":100,"PlayerState":{"Power":10,"Wins":1}})");
    // Equal values still raise StateChanged once, but the Power stat stays silent and the new name
    // is ignored: a refresh leaves ArenaName as it was built.
    arena.UpdateArenaData(same, false);
    EXPECT_EQ(arena.ArenaName, "Old");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(changes, 0) << "the same values call no stat back";
    // Power goes from 10 to 30 in the same stat object, so the listener added at the start hears
    // one change. The countdown takes the new 40.
    arena.UpdateArenaData(Read(R"({"ArenaID":5,"RemainingTime":40,"PlayerState":{"Power":30}})"), false);
    EXPECT_EQ(arena.RemainingTime->TimeRemain(), 40);
    EXPECT_EQ(arena.PlayerState->Power->BaseValue(), 30);
    EXPECT_EQ(changes, 1);
    arena.RemainingTime->DoTick();
    // At least one and not exactly one, because the counter has been running through both
    // refreshes as well.
    EXPECT_GE(ticks, 1) << "the new timer took over the old one's listeners";
}

TEST_F(ArenaRuntimeTest, APowerRewardIsClaimableOnlyWhenReachedAndNotCollected) {
    struct Case {
        int awaitId;
        bool obtained;
        bool claimable;
    };
    // An AwaitId of 0 means the reward has not been reached. With a nonzero id, here 7, it can be
    // claimed until AwaitObtained is set.
    for (const Case c : {Case{0, false, false}, Case{7, false, true}, Case{7, true, false}}) {
        Kestrune::PowerReward reward;
        reward.AwaitId = c.awaitId;
        reward.AwaitObtained = c.obtained;
        EXPECT_EQ(Kestrune::IsClaimable(reward), c.claimable) << c.awaitId << " " << c.obtained;
    }
}

}  // namespace
