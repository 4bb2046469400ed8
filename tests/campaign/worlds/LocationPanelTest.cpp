// The location side panel: its three states, a location's progress, lock and fast-search button,
// and the region reward claim.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "battle/BattleStarter.h"
#include "engine/json/Reader.h"
#include "model/campaign/BossRuntime.h"

#include "model/player/ResourceRuntime.h"
#include "records/ShopRecords.h"
#include "tests/campaign/worlds/WorldsFixture.h"

namespace worlds_test {
namespace {

using State = ::LocationDetails::BarState;

// One panel passes through the three states in turn, so each state must also hide what the
// previous one showed. WORLD, for example, has to remove the search button that LOCATION switched
// on.
TEST_F(WorldsTest, EachPanelStateShowsItsOwnParts) {
    SetRegions(Reg(1, Loc(1, true)));
    EnterWorlds();
    auto& panel = Panel();
    struct Case {
        State state;
        bool count, progress, fight, description, search;
    };
    const Case cases[] = {{State::LOCATION, false, true, false, false, true},
                          {State::WORLD, true, true, false, true, false},
                          {State::BOSS, false, false, true, false, false}};
    for (const auto& c : cases) {
        panel.SetBarState(c.state);
        SCOPED_TRACE(int(c.state));
        EXPECT_EQ(panel.cardsCountText->gameObject()->activeSelf(), c.count);
        EXPECT_EQ(panel.progressText->gameObject()->activeSelf(), c.progress);
        // The parent is checked because the fight button is shown and hidden together with the
        // group around it.
        EXPECT_EQ(panel.fightButton->transform()->parent()->gameObject()->activeSelf(), c.fight);
        EXPECT_EQ(panel.descriptionText->gameObject()->activeSelf(), c.description);
        EXPECT_EQ(panel.searchButton->gameObject()->activeSelf(), c.search);
        EXPECT_FALSE(panel.fastSearchButton->gameObject()->activeSelf());
        EXPECT_FALSE(panel.getRewardsButton->gameObject()->activeSelf());
    }
    // A value beyond the three states must throw, not leave the panel in a mixture of them.
    EXPECT_THROW(panel.SetBarState(State(3)), std::out_of_range);
}

TEST_F(WorldsTest, ALockedLocationShowsTheRedLineAndCannotBeSearched) {
    // Both locations get the same shard, so the hidden card list of the second can only come from
    // its lock and not from having nothing to show.
    const std::string shards = R"(,"Shards":[{"Obtained":true,"Resource":"Shard Ragna"}])";
    SetRegions(Reg(1, Loc(1, true, 3, 10, shards) + "," + Loc(2, false, 0, 0, shards)));
    EnterWorlds();
    auto& panel = Panel();
    // The locked location is shown first and the open one afterwards on the same panel, which
    // proves that the red text, the hidden list and the disabled button are undone. The open one
    // has 3 of 10 steps, hence 30%.
    panel.PopulateWithLocationInfo(Region(1), Region(1)->Locations[1]);
    EXPECT_FALSE(panel.foundCardsContent->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(panel.descriptionText->gameObject()->activeSelf());
    EXPECT_EQ(panel.descriptionText->text, "to unlock this location, finish the previous location first");
    EXPECT_EQ(panel.descriptionText->color.g, 0.15f);
    EXPECT_FALSE(panel.searchButton->interactable);
    EXPECT_EQ(panel.progressText->text, "Progress: 0%") << "a zero step count reads 0 %";

    panel.PopulateWithLocationInfo(Region(1), Region(1)->Locations[0]);
    app.Step();
    EXPECT_TRUE(panel.foundCardsContent->parent()->gameObject()->activeSelf());
    EXPECT_EQ(panel.foundCardsContent->childCount(), 1);
    EXPECT_EQ(panel.progressText->text, "Progress: 30%");
    EXPECT_TRUE(panel.searchButton->interactable);
    EXPECT_EQ(panel.descriptionText->color.g, 1.0f);
}

TEST_F(WorldsTest, FastSearchNeedsAFinishedLocationRegionThreeAndARaidVip) {
    struct Case {
        bool finished, region3;
        std::optional<bool> raid;  // none: no VIP level known
        bool shown, pressable;
    };
    // Visibility and pressability are separate rules. The button shows when the location is
    // finished and region 3 is available, while interactable follows the raid flag alone: the last
    // two cases are hidden yet still expect true. An unknown VIP level counts as having no raid.
    const Case cases[] = {{true, true, true, true, true},    {true, true, false, true, false},
                          {true, true, std::nullopt, true, false}, {true, false, true, false, true},
                          {false, true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.finished) + std::to_string(c.region3) + std::to_string(c.raid.value_or(2)));
        SetRegions(Reg(1, Loc(1, true, c.finished ? 10 : 9)) + "," + Reg(3, Loc(1, true), "", c.region3));
        auto& player = Kestrune::Player::Instance();
        // The player is a shared instance, so the level of the previous case must be cleared, or
        // the case without a level would inherit one.
        player.currentVipLevel.reset();
        if (c.raid) player.currentVipLevel = Kestrune::VipLevelStatic{.Number = 3, .OpenLocationRaid = *c.raid};
        EnterWorlds();
        Panel().PopulateWithLocationInfo(Region(1), Region(1)->Locations[0]);
        EXPECT_EQ(Panel().fastSearchButton->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(Panel().fastSearchButton->interactable, c.pressable);
    }
    // Clears the level again so that later tests do not start with the last case's raid right.
    Kestrune::Player::Instance().currentVipLevel.reset();
}

// Records the opponent a fight is prepared with, and starts nothing.
struct RecordingStarter : Kestrune::BattleStarter {
    using Kestrune::BattleStarter::PrepareBattle;
    // The base version is not called, so no battle begins. The boss is copied because the
    // reference need not outlive the call, and fought stays empty for any opponent that is not a
    // BossData.
    void PrepareBattle(const Kestrune::BattleRequest& request, const Kestrune::OpponentData& opponent) override {
        enemyType = request.enemyType;
        if (auto* boss = dynamic_cast<const Kestrune::BossData*>(&opponent)) fought = *boss;
    }
    std::string enemyType;
    std::optional<Kestrune::BossData> fought;
};

TEST_F(WorldsTest, TheFinalBossIsFoughtWithItsPictureStatsAndNameOnly) {
    SetRegions(Reg(1, Loc(1, true)));
    EnterWorlds();
    // Squads, reward and type are filled in here so that finding them empty in the recorded
    // opponent shows they were left out, not that they were missing from the start.
    auto record = engine::json::Read<Kestrune::BossData>(R"({"ID":903,"Name":{"EN":"Ridge troll"},"Attack":20,
        "Health":300,"GraphicPartName":"troll","BackImage":"ridge","Type":"FB","Squads":[{"Squad":6,"Cards":[]}],
        "Reward":[{"Type":"Money","Amount":{"baseValue":200}}]})");
    ASSERT_TRUE(record);
    auto starter = std::make_shared<RecordingStarter>();
    auto& controller = Kestrune::GameController::Instance();
    auto before = controller.BattleStarter;
    controller.BattleStarter = starter;
    Panel().PopulateWithBossInfo(std::make_shared<Kestrune::BossRuntime>(*record), Region(1));
    Panel().fightButton->onClick.Invoke();
    // Restored before the first check on the result, since a failing ASSERT leaves the test at
    // once and would keep the recorder in the shared controller.
    controller.BattleStarter = before;
    ASSERT_TRUE(starter->fought);
    // The type "FB" travels in the battle request, while the Type of the opponent itself is
    // expected to be empty.
    EXPECT_EQ(starter->enemyType, "FB");
    EXPECT_EQ(starter->fought->ID, 903);
    EXPECT_EQ(starter->fought->Attack, 20);
    EXPECT_EQ(starter->fought->GraphicPartName, "troll");
    EXPECT_EQ(starter->fought->BackImage, "ridge");
    EXPECT_TRUE(starter->fought->Squads.empty()) << "no army to preview in the versus popup";
    EXPECT_TRUE(starter->fought->Reward.empty());
    EXPECT_EQ(starter->fought->Type, "");
}

TEST_F(WorldsTest, TheRegionClaimShowsWhenAllCardsAreInAndGoesOnlyOnSuccess) {
    // Four of four cards with the reward not yet taken is what makes the claim available.
    const std::string complete = R"(,"CardsForRewardCount":4,"CardsForRewardObtained":4,"RewardObtained":false)";
    SetRegions(Reg(1, Loc(1, true), complete) + "," + Reg(2, Loc(1, true), R"(,"CardsForRewardCount":0)"));
    EnterWorlds();
    Show(2);
    EXPECT_EQ(Panel().progressText->text, "Progress: 0%") << "no reward cards at all reads 0 %";

    // The refusal comes first: the button must stay and the region must not count as collected, so
    // the player can try again. The same button is then pressed with a successful answer.
    Answer("ObtainRegionReward.do", R"({"Success":"false"})");
    Show(1);
    app.Advance(1);  // a complete region opens the panel on its claim
    ASSERT_TRUE(Shown(Worlds()->sideBar.Get()));
    EXPECT_EQ(Panel().cardsCountText->text, "4 / 4");
    ASSERT_TRUE(ui.Click("Get rewards"));
    Settle();
    EXPECT_TRUE(Shown(Panel().getRewardsButton.Get()));
    EXPECT_FALSE(Region(1)->RewardCardsObtained);

    Answer("ObtainRegionReward.do", R"({"Success":"true"})");
    ASSERT_TRUE(ui.Click("Get rewards"));
    Settle();
    EXPECT_FALSE(Shown(Panel().getRewardsButton.Get()));
    EXPECT_TRUE(Region(1)->RewardCardsObtained);
    // The request must name the region being claimed, not the one shown before it.
    EXPECT_NE(LastData().find(R"("regionID":1)"), std::string::npos);
    // Filling the panel again shows that the collected state comes from the region's stored flag
    // and not just from the click.
    Panel().PopulateWithWorld(Region(1));
    EXPECT_TRUE(Panel().collectedText->gameObject()->activeSelf());
}

// The zero total has to be caught before dividing, as 3 / 0 would give infinity and 0 / 0 no
// number at all. Exact comparison works for 1 of 4 because 0.25 has an exact float value.
TEST(LocationFractionTest, AZeroTotalIsNoProgress) {
    EXPECT_EQ(::LocationDetails::Fraction(3, 0), 0.0f);
    EXPECT_EQ(::LocationDetails::Fraction(0, 0), 0.0f);
    EXPECT_EQ(::LocationDetails::Fraction(1, 4), 0.25f);
}

}  // namespace
}  // namespace worlds_test
