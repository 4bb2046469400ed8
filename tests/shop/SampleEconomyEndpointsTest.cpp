// The sample server's chests, achievements, daily tasks and bonuses as the client meets them.
#include <gtest/gtest.h>

#include "records/AchievementRecords.h"
#include "records/EconomyRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Tests of chest slots, achievements, tasks and bonuses against the sample server. Each request
// helper reduces an answer to whether it succeeded, and the effects are then read from the
// client's own player, which shows whether the server's change reached it.
class SampleEconomyEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        // Erased before the base SetUp, so that whatever it asks of the server already meets an
        // economy without earlier claims or filled slots. The tests count on their first claim
        // being accepted.
        sample->state().erase("economy");
        SampleSessionTest::SetUp();
    }
    // No answer and a refusal both give false. Success is text, not a boolean, and Answer must be
    // the type the endpoint replies with, hence EmptyResponseOld for the achievement reward.
    template <class Answer = EmptyResponse, class Request>
    bool Ok(const std::string& endpoint, std::shared_ptr<Request> request) {
        auto answer = Post<Answer>(endpoint, request);
        return answer && answer->Success == "true";
    }
    // Matches the slot's own number, not its position in the list, and gives null when no slot has
    // it.
    std::shared_ptr<Kestrune::TreasureSlotRuntime> SlotOf(int number) {
        for (auto& s : ThePlayer().TreasureSlots)
            if (s->SlotId == number) return s;
        return nullptr;
    }
    bool Use(const std::string& box, int slot) {
        auto request = std::make_shared<PutBoxInSlotRequest>();
        request->resource = box;
        request->slot = slot;
        return Ok("api/SlotUse", request);
    }
    // The older answers carry no player block: the client refreshes the player to see their effect.
    void Refresh() {
        bool done = false;
        // The callback's argument is ignored: the wait is for the refresh to end, not for it to
        // succeed. A failed wait leaves Refresh alone; the calling test continues.
        Kestrune::IOManager::Instance().UpdatePlayerState([&](bool) { done = true; });
        ASSERT_TRUE(Wait(done));
    }
    bool Open(int slot) {
        auto request = std::make_shared<OpenBoxInSlotRequest>();
        request->slot = slot;
        return Ok("api/SlotOpen", request);
    }
};

TEST_F(SampleEconomyEndpointsTest, ABoxGoesIntoAFreeOpenSlotAndOpensForItsPriceOnce) {
    EXPECT_FALSE(Use("Wooden chest", 1));  // taken
    EXPECT_FALSE(Use("Wooden chest", 3));  // not open
    EXPECT_FALSE(Use("Fatigue bottle", 2));   // no box
    ASSERT_TRUE(Use("Wooden chest", 2));
    // One chest is left after the single accepted Use, so the refusals above must have cost
    // nothing.
    EXPECT_EQ(Amount("Wooden chest"), 1);
    auto slot = SlotOf(2);
    ASSERT_TRUE(slot && slot->Resource);
    EXPECT_EQ(slot->Resource->type, "Wooden chest");
    EXPECT_GT(slot->TimerToOpen->TimeRemain(), 0);
    EXPECT_LE(slot->TimerToOpen->TimeRemain(), 5);  // the data file's quick countdown
    EXPECT_EQ(slot->CostForOpen->EffectiveValue(), 1);

    // Both amounts are read after the chest is placed, so the differences below belong to the
    // opening alone: 1 gem paid, the price checked above, and 500 gold gained.
    const int gems = Amount("Premium money"), gold = Amount("Money");
    ASSERT_TRUE(Open(2));
    EXPECT_EQ(Amount("Premium money"), gems - 1);
    EXPECT_EQ(Amount("Money"), gold + 500);
    EXPECT_TRUE(SlotOf(2)->isEmpty());
    // The slot is empty now, so there is nothing to open or pay out a second time.
    EXPECT_FALSE(Open(2));
}

TEST_F(SampleEconomyEndpointsTest, AReachedAchievementPaysOnceAndItsChainIsItsType) {
    auto list = Post<Kestrune::AchievementsResponse>("ShowAchievements.do", std::make_shared<SimpleData>());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Achievements.size(), 6u);
    EXPECT_EQ(list->Achievements[0].id, "1001");
    EXPECT_EQ(list->Achievements[0].progress, "10");
    Refresh();
    // One achievement is reached and not yet claimed; claiming it below brings this to 0.
    EXPECT_EQ(ThePlayer().Notification.Achievements, 1);

    auto chain = std::make_shared<AchievementChainData>();
    // The chain is asked for through 1002 but comes back starting at 1001, so any step's id need
    // not be the first one's. The id is text here and a number in the claim below.
    chain->achievementID = "1002";
    auto steps = Post<Kestrune::AchievementsResponse>("ShowAchievementsChain.do", chain);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->Chain.size(), 2u);
    EXPECT_EQ(steps->Chain[0].id, "1001");

    auto claim = std::make_shared<ObtainAchievmentRequest>();
    claim->achievementID = 1001;
    const int gold = Amount("Money");
    EXPECT_TRUE(Ok<EmptyResponseOld>("ObtainAchievementReward.do", claim));
    Refresh();
    EXPECT_EQ(Amount("Money"), gold + 1000);
    // The same claim sent again is refused, as the reward was already paid.
    EXPECT_FALSE(Ok<EmptyResponseOld>("ObtainAchievementReward.do", claim));
    claim->achievementID = 1003;  // 4 of 20
    EXPECT_FALSE(Ok<EmptyResponseOld>("ObtainAchievementReward.do", claim));
    Refresh();
    EXPECT_EQ(ThePlayer().Notification.Achievements, 0);
}

TEST_F(SampleEconomyEndpointsTest, TasksPayWhenDoneAndTheDailyBonusOnceADay) {
    auto lists = Post<Kestrune::DailyBonusesResponse>("/api/ShowDailyTasks", std::make_shared<SimpleData>());
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->Tasks.size(), 2u);
    ASSERT_EQ(lists->Bonuses.size(), 1u);
    EXPECT_FALSE(lists->Bonuses[0].Obtained);
    EXPECT_EQ(lists->PremiumBonuses.size(), 2u);

    auto task = std::make_shared<ObtainBonusesRequest>();
    // The same request is sent three times: refused before a chest is opened, accepted after
    // Open(1), then refused because it was paid.
    task->taskID = 2;  // open a chest: not done yet
    EXPECT_FALSE(Ok("/api/ObtainDailyTask", task));
    ASSERT_TRUE(Open(1));
    EXPECT_TRUE(Ok("/api/ObtainDailyTask", task));
    EXPECT_FALSE(Ok("/api/ObtainDailyTask", task));

    auto bonus = std::make_shared<ObtainBonusesRequest>();
    // The refused P1 must not use up the day's bonus: B is still accepted right after it.
    bonus->type = "P1";
    EXPECT_FALSE(Ok<Kestrune::DailyBonusesResponse>("/api/ObtainDailyBonus", bonus));
    bonus->type = "B";
    // Read only now, since the chest and the task above may have paid gold too; the 500 checked
    // below is then the bonus alone.
    const int gold = Amount("Money");
    auto taken = Post<Kestrune::DailyBonusesResponse>("/api/ObtainDailyBonus", bonus);
    ASSERT_TRUE(taken && taken->Success == "true");
    EXPECT_EQ(Amount("Money"), gold + 500);
    ASSERT_EQ(taken->Bonuses.size(), 1u);
    EXPECT_TRUE(taken->Bonuses[0].Obtained);
    EXPECT_FALSE(Ok<Kestrune::DailyBonusesResponse>("/api/ObtainDailyBonus", bonus));
}

}  // namespace
