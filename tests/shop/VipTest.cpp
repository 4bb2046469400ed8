// The VIP levels' rows: which levels are listed, the player's points against each and the perks.
#include <string>
#include <vector>

#include "shop/vip/PopupVip.h"
#include "tests/shop/EconomyFixture.h"

namespace economy_test {
namespace {

// Loads VIP levels from JSON into the configuration, gives the player resources, opens PopupVip
// and reads the VipLevelUI rows it built. Levels and points have to be set before the popup opens,
// since the rows are read straight afterwards. The two tests cover a player between two levels and
// a player with no points at all.
TEST_F(EconomyTest, VipRowsShowPointsPerksAndSkipTheLevelWithoutVip) {
    Config().OnVips(Read<std::vector<Kestrune::VipLevelStatic>>(R"([
        {"ID":500,"Number":0,"Points":0},
        {"ID":501,"Number":1,"Points":100,"NameLoc":{"EN":"VIP 1"},"OpenSlot":3,"BonusDisenchant":10},
        {"ID":502,"Number":2,"Points":150,"NameLoc":{"EN":"VIP 2"},"OpenArmy":2,"OpenArenaBerserk":true,
         "BonusEndurance":5,"BonusFatigue":2,"Rewards":[)" + Resource("Money", 100) + "]}]"));
    // With 120 points level 1 (100) is reached and its bar is full, while level 2 (150) is still
    // open and shows 120 of 150.
    SetPlayer(Join({Resource("vip", 120)}), "[]");
    auto* popup = OpenOne<PopupVip>("PopupVip");
    ASSERT_NE(popup, nullptr);
    auto rows = popup->content->GetComponentsInChildren<VipLevelUI>();
    // Three levels are configured but number 0 gets no row, so rows[0] is level 1.
    ASSERT_EQ(rows.size(), 2u);
    // A hidden line reads as "-", so one comparison covers both visibility and text, and leftover
    // text in a hidden line cannot count as a shown perk.
    auto shown = [](const engine::Ref<engine::Text>& t) { return t->gameObject()->activeSelf() ? t->text : "-"; };

    EXPECT_EQ(rows[0]->titleText->text, "VIP 1");
    EXPECT_TRUE(rows[0]->collectedText->activeSelf());
    EXPECT_TRUE(rows[0]->progress->isFull());
    EXPECT_EQ(shown(rows[0]->chestsText), "Add slot for chests #3");
    EXPECT_EQ(shown(rows[0]->armiesText), "-");
    EXPECT_EQ(shown(rows[0]->bonusDustText), "+10% amount of dust in Disenchanting");

    EXPECT_FALSE(rows[1]->collectedText->activeSelf());
    EXPECT_EQ(rows[1]->progress->stat->EffectiveValue(), 120);
    EXPECT_EQ(rows[1]->progress->stat->MaxValue(), 150);
    EXPECT_EQ(shown(rows[1]->armiesText), "Add army slot #2");
    EXPECT_EQ(shown(rows[1]->arenaBerserkText), "Open access to Berserk mode on Arena");
    EXPECT_EQ(shown(rows[1]->scoutText), "-");
    EXPECT_EQ(shown(rows[1]->bonusEnergyText), "+5 to maximum Energy");
    EXPECT_EQ(shown(rows[1]->bonusManaText), "+2 to maximum Mana");
    EXPECT_EQ(rows[1]->rewardsContent->transform()->childCount(), 1);
}

TEST_F(EconomyTest, WithoutVipPointsNoLevelIsCollected) {
    // The level asks for 0 points, so comparing points alone would collect it (0 >= 0); a player
    // without the vip resource must still see it uncollected.
    Config().OnVips(Read<std::vector<Kestrune::VipLevelStatic>>(R"([{"ID":501,"Number":1,"Points":0}])"));
    SetPlayer("[]", "[]");
    auto* popup = OpenOne<PopupVip>("PopupVip");
    ASSERT_NE(popup, nullptr);
    auto rows = popup->content->GetComponentsInChildren<VipLevelUI>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0]->collectedText->activeSelf());
}

}  // namespace
}  // namespace economy_test
