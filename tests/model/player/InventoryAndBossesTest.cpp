// The player's resources and wandering bosses as "api/GetPlayer" answers refresh them.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "tests/model/player/PlayerTestSupport.h"

namespace {

using player_test::List;
using player_test::Stat;

// JSON text of an inventory entry, with energy recovery when timeLeft is given.
std::string Item(const std::string& type, int amount, int max, std::int64_t timeLeft = -1) {
    std::string energy = timeLeft < 0 ? "null"
                                      : R"({"RecoveryMax":999,"RecoveryPeriod":300,"TimeLeft":)" +
                                            std::to_string(timeLeft) + "}";
    return R"({"Amount":)" + Stat("Amount", amount, 0, max) + R"(,"CardTypeID":0,"Type":")" + type +
           R"(","EnergyProperty":)" + energy + "}";
}

std::string Boss(int id, bool available) {
    return R"({"ID":)" + std::to_string(id) + R"(,"Name":{"EN":"Wyrm"},"Type":"B","Available":)" +
           (available ? "true" : "false") + R"(,"CoolDown":0,"RemainingTime":3600})";
}

class InventoryAndBossesTest : public player_test::PlayerTest {};

TEST_F(InventoryAndBossesTest, InventoryRefreshesHeldResourcesAndAddsTheOthers) {
    LoadStaticData();  // the player holds a zero-amount resource of every item type
    auto money = Resource("Money");
    auto energy = Resource("Energy");
    ASSERT_TRUE(money && energy);
    std::vector<std::pair<int, int>> moneyCalls;
    money->AmountStat()->onValueChanged.AddListener([&](int a, int b) { moneyCalls.emplace_back(a, b); });

    ASSERT_TRUE(Refresh(R"({"Inventory":)" +
                        List({Item("Money", 500, 1000000), Item("Energy", 20, 999, 180), Item("Moon stone", 3, 10)}) +
                        "}"));

    EXPECT_EQ(Resource("Money"), money);
    EXPECT_EQ(money->Amount(), 500);
    EXPECT_EQ(money->AmountStat()->MaxValue(), 1000000);
    EXPECT_EQ(moneyCalls.front(), (std::pair<int, int>{0, 500}));
    EXPECT_EQ(energy->Amount(), 20);
    EXPECT_EQ(energy->AmountStat()->MaxValue(), 50);  // the item type's recovery maximum wins
    ASSERT_TRUE(energy->RecoveryTimer);
    EXPECT_EQ(energy->RecoveryTimer->ID, "Energy recovery timer");
    EXPECT_EQ(energy->RecoveryTimer->TimeRemain(), 180);
    ASSERT_TRUE(Resource("Moon stone"));  // a key the player did not hold is added
    EXPECT_EQ(Resource("Moon stone")->Amount(), 3);
    EXPECT_EQ(Resource("Premium money")->Amount(), 0);  // not in the list: unchanged

    // A later recovery timer takes the place of the first and keeps its listeners.
    auto firstTimer = energy->RecoveryTimer;
    std::vector<std::pair<std::int64_t, std::int64_t>> ticks;
    firstTimer->onValueChanged->AddListener([&](std::int64_t a, std::int64_t b) { ticks.emplace_back(a, b); });
    ASSERT_TRUE(Refresh(R"({"Inventory":)" + List({Item("Energy", 21, 999, 60)}) + "}"));
    ASSERT_NE(energy->RecoveryTimer, firstTimer);
    ticks.clear();
    app.Advance(1.1);
    EXPECT_EQ(energy->RecoveryTimer->TimeRemain(), 59);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::int64_t, std::int64_t>>{{60, 59}}));
}

TEST_F(InventoryAndBossesTest, HeldResourceWithoutStatsIsSkippedInsteadOfCrashing) {
    LoadStaticData();
    // What an older answer leaves for a key the item-type table lacks: a resource without stats.
    ThePlayer().namedResources.Set("Ghost token",
                                   std::make_shared<Kestrune::ResourceRuntime>("Ghost token", 5, 0, 10, false));

    ASSERT_TRUE(Refresh(R"({"Inventory":)" + List({Item("Ghost token", 4, 10), Item("Money", 10, 100)}) + "}"));

    EXPECT_EQ(Resource("Ghost token")->AmountStat(), nullptr);
    EXPECT_EQ(Resource("Money")->Amount(), 10);
}

TEST_F(InventoryAndBossesTest, BossesAreRebuiltOnlyWithANonEmptyInventoryBeforeTheReserve) {
    LoadStaticData();
    int changes = 0;
    size_t reserveSeen = 99;
    ThePlayer().AvailableBossesChanged.AddListener([&] {
        ++changes;
        reserveSeen = ThePlayer().cardsInReserv.size();
    });

    ASSERT_TRUE(Refresh(R"({"Inventory":[],"Bosses":)" + List({Boss(1, true)}) + "}"));
    EXPECT_TRUE(ThePlayer().AvailableBosses.empty());
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(Refresh(R"({"Inventory":)" + List({Item("Money", 1, 100)}) + R"(,"Bosses":)" +
                        List({Boss(11, true), Boss(12, false)}) + R"(,"Reserve":)" +
                        List({player_test::Card(1, 101, 2)}) + "}"));
    const auto& bosses = ThePlayer().AvailableBosses;
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0]->ID, 11);
    EXPECT_TRUE(bosses[0]->Available);
    EXPECT_FALSE(bosses[1]->Available);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(reserveSeen, 0u);  // the listeners ran before the reserve was rebuilt
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), 1u);
}

}  // namespace
