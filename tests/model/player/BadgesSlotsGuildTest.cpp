// Badge counters, treasure slots, guild and login offers as "api/GetPlayer" answers refresh them,
// and what absent parts of a player block leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shop/LoginOfferRuntime.h"
#include "tests/model/player/PlayerTestSupport.h"

namespace {

using player_test::Card;
using player_test::List;
using player_test::Stat;

// Each test feeds JSON player blocks through the fixture's Refresh and checks what the player
// holds afterwards. Slot and Offer build the text of one treasure slot and one login offer, which
// the tests splice into a block. Refresh returns once the client has handled the answer, so the
// expectations read settled state. Where a test sends several blocks they reach the same player in
// turn, so their order is part of what is checked.
std::string Slot(int number, const std::string& box, int seconds, int cost) {
    return R"({"Slot":)" + std::to_string(number) + R"(,"Box":")" + box + R"(","RemainingTime":)" +
           std::to_string(seconds) + R"(,"RemainingCost":)" + std::to_string(cost) + "}";
}

std::string Offer(int id, const std::string& name) {
    return R"({"Id":)" + std::to_string(id) + R"(,"Name":{"EN":")" + name + R"("},"GraphicPartName":"offer"})";
}

class BadgesSlotsGuildTest : public player_test::PlayerTest {
protected:
    void SetUp() override { LoadStaticData(); }
};

// The task badge comes out as DailyTasks 2 plus DailyBonuses 1 = 3, and DailyPremium 9 stays out
// of the sum. The block carries no figure for Bonuses, so the 5 set by hand has to survive.
TEST_F(BadgesSlotsGuildTest, BadgesAddTheDailyBonusesToTheTasksAndKeepTheBonusBadge) {
    auto& player = ThePlayer();
    player.Notification.Bonuses = 5;
    int raised = 0;
    // Starts at a size the slot list does not reach here, so a listener that never ran cannot pass
    // for one that saw an empty list.
    size_t slotsSeen = 99;
    player.NewNotification.AddListener([&] {
        ++raised;
        slotsSeen = player.TreasureSlots.size();
    });

    ASSERT_TRUE(Refresh(
        R"({"Notification":{"Achievements":0,"DailyBonuses":1,"DailyPremium":9,"DailyTasks":2,"Mails":4,"MailsRewards":0},)"
        R"("Slots":[]})"));

    EXPECT_EQ(player.Notification.DailyTasks, 3);
    EXPECT_EQ(player.Notification.Mails, 4);
    EXPECT_EQ(player.Notification.Rewards, 0);
    EXPECT_EQ(player.Notification.Achievements, 0);
    EXPECT_EQ(player.Notification.Bonuses, 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(slotsSeen, 0u);  // raised before the treasure slots were rebuilt
    EXPECT_EQ(player.TreasureSlots.size(), 6u);
}

TEST_F(BadgesSlotsGuildTest, SlotNumbersWithoutARecordAreLockedAndEmpty) {
    // The records arrive as 3, then 1, to show that a slot's place follows its number and not its
    // place in the list. The single space as box name in slot 3 has to count as no box.
    ASSERT_TRUE(Refresh(R"({"Slots":)" + List({Slot(3, " ", 0, 0), Slot(1, "Wooden chest", 900, 12)}) + "}"));

    const auto& slots = ThePlayer().TreasureSlots;
    ASSERT_EQ(slots.size(), 6u);
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        EXPECT_EQ(slots[i]->SlotId, int(i + 1));
        // Indexes 0 and 2 are slots 1 and 3, the two with records. A record unlocks a slot and a
        // box name fills it, so slot 3 is unlocked but empty, while 2, 4, 5 and 6 are locked and
        // empty.
        EXPECT_EQ(slots[i]->isLocked, i != 0 && i != 2);
        EXPECT_EQ(slots[i]->isEmpty(), i != 0);
    }
    const auto& chest = *slots[0];
    EXPECT_EQ(chest.Resource->type, "Wooden chest");
    EXPECT_EQ(chest.Resource->Amount(), 1);
    EXPECT_EQ(chest.TimerToOpen->ID, "Player slot timer number 1");
    EXPECT_EQ(chest.TimerToOpen->TimeRemain(), 900);
    EXPECT_EQ(chest.CostForOpen->EffectiveValue(), 12);
    EXPECT_FALSE(chest.isReadyForOpen());
}

TEST_F(BadgesSlotsGuildTest, GuildIsReplacedByEveryBlockAndClearedWhenABlockHasNone) {
    ASSERT_TRUE(Refresh(R"({"Guild":{"Id":12,"Name":"Ravens","Rank":{"EN":"Member"}}})"));
    EXPECT_EQ(ThePlayer().guild.Id, 12);
    EXPECT_EQ(ThePlayer().guild.Name, "Ravens");

    ASSERT_TRUE(RefreshWith(R"({"Success":"true"})"));  // no player block: nothing changes
    EXPECT_EQ(ThePlayer().guild.Id, 12);

    // Here a player block exists but names no guild, and that clears the guild, unlike the answer
    // above that had no block at all.
    ASSERT_TRUE(Refresh(R"({"Name":"Sigrid"})"));
    EXPECT_EQ(ThePlayer().guild.Id, 0);
    EXPECT_TRUE(ThePlayer().guild.Name.empty());
}

TEST_F(BadgesSlotsGuildTest, LoginOffersAreAddedOncePerIdAndNeverUpdated) {
    ASSERT_TRUE(Refresh(R"({"LoginOffers":)" + List({Offer(7, "Starter")}) + "}"));
    // Id 7 comes back under another name and must keep "Starter", while the unknown id 8 is
    // appended behind it. The empty list that follows removes neither.
    ASSERT_TRUE(Refresh(R"({"LoginOffers":)" + List({Offer(7, "Renamed"), Offer(8, "Weekend")}) + "}"));
    ASSERT_TRUE(Refresh(R"({"LoginOffers":[]})"));

    const auto& offers = ThePlayer().AvailableLoginOffers;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->Id, 7);
    EXPECT_EQ(offers[0]->name, "Starter");
    EXPECT_EQ(offers[1]->Id, 8);
}

TEST_F(BadgesSlotsGuildTest, AbsentPartsOfABlockLeaveThePlayerAsItWas) {
    ASSERT_TRUE(Refresh(R"({"Stats":)" + List({Stat("LEVEL", 4, 1, 100)}) + R"(,"Reserve":)" +
                        List({Card(1, 101, 2)}) + R"(,"Stash":[{"TypeID":104,"Amount":)" + Stat("Amount", 2, 0, 9) +
                        R"(}],"Armies":[{"ID":0,"Squads":[]}],"Slots":[],"MaxArmiesCount":3,"MaxArmiesCountTotal":6})"));
    auto& player = ThePlayer();
    // Holding the first reserve card keeps that object alive, and comparing shared pointers
    // compares addresses. A card rebuilt with equal values would therefore fail the check below.
    const auto card = player.cardsInReserv.at(0);
    const auto stash = player.cardsInStash.at(0);
    const auto army = player.Armies.at(0);
    const auto slot = player.TreasureSlots.at(0);

    ASSERT_TRUE(Refresh(R"({"Name":"Sigrid","PlayerId":5})"));

    EXPECT_EQ(PlayerStat("LEVEL")->BaseValue(), 4);
    EXPECT_EQ(player.cardsInReserv, std::vector{card});
    EXPECT_EQ(player.cardsInStash, std::vector{stash});
    EXPECT_EQ(player.Armies, std::vector{army});
    EXPECT_EQ(player.TreasureSlots.at(0), slot);
    EXPECT_EQ(player.ArmiesAmount, 3);
    EXPECT_EQ(player.MaxArmies, 6);
    EXPECT_EQ(player.playerName(), "");  // identity is the login's, not the refresh's
    EXPECT_EQ(player.playerId, 0);
}

}  // namespace
