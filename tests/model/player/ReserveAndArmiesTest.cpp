// The reserve, the stash and the armies as "api/GetPlayer" answers rebuild them, and what the
// player reads of them: the default army and the heroes outside an army.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/config/Preferences.h"
#include "tests/model/player/PlayerTestSupport.h"

namespace {

using player_test::Card;
using player_test::List;
using player_test::Stat;

// The tests send reserve, stash and army blocks and check the order and identity of the objects
// the player builds from them. Army nests squads and Squad nests cards, and the card id ties a
// squad member to the reserve's object. The order rests on card type data such as rarity, which is
// why the static data is loaded before each test. Tests that refresh more than once check what is
// replaced and what carries over.
std::string Squad(int number, const std::vector<std::string>& cards) {
    return R"({"Cards":)" + List(cards) + R"(,"Number":)" + std::to_string(number) + "}";
}

std::string Army(int id, const std::vector<std::string>& squads) {
    return R"({"FatigueCost":0,"ID":)" + std::to_string(id) + R"(,"Squads":)" + List(squads) + "}";
}

std::string StashCard(int typeId, int amount) {
    return R"({"TypeID":)" + std::to_string(typeId) + R"(,"Amount":)" + Stat("Amount", amount, 0, 1000) +
           R"(,"Price":5,"GiveLevel":0})";
}

// Reduces cards to their ids without changing the order, so that an expected order can be written
// as a list of numbers.
std::vector<int> Ids(const std::vector<std::shared_ptr<Kestrune::CardRuntime>>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->Id());
    return ids;
}

class ReserveAndArmiesTest : public player_test::PlayerTest {
protected:
    void SetUp() override { LoadStaticData(); }
};

TEST_F(ReserveAndArmiesTest, ReserveListsRarityThenLevelThenTypeHighestFirstAndDropsOtherRarities) {
    // Rarities of the sample card types: 101, 105 and 201 are 5; 103 is 6; 102 is 4; 104 is 3;
    // 106 is 7; 999 is no card type at all.
    ASSERT_TRUE(Refresh(R"({"Reserve":)" +
                        List({Card(1, 101, 3), Card(2, 105, 7), Card(3, 103, 1), Card(4, 201, 7), Card(5, 106, 9),
                              Card(6, 999, 5), Card(7, 104, 2), Card(8, 102, 2)}) +
                        "}"));

    // Card 3 leads with rarity 6. Cards 4, 2 and 1 share rarity 5: level 7 comes before level 3,
    // and between the two of level 7 type 201 comes before 105. Cards 8 (rarity 4) and 7 (rarity
    // 3) follow. Card 5 with rarity 7 and card 6 without a card type are dropped.
    EXPECT_EQ(Ids(ThePlayer().cardsInReserv), (std::vector<int>{3, 4, 2, 1, 8, 7}));
}

TEST_F(ReserveAndArmiesTest, StashCardWhoseTypeIsMissingIsKeptLastInsteadOfCrashing) {
    ASSERT_TRUE(Refresh(R"({"Stash":)" +
                        List({StashCard(104, 2), StashCard(999, 1), StashCard(202, 3), StashCard(101, 4)}) + "}"));

    const auto& stash = ThePlayer().cardsInStash;
    ASSERT_EQ(stash.size(), 4u);
    std::vector<int> types;
    // The entry sent as type 999 has a null cardType, so it is written as 0 here instead of being
    // dereferenced. The reserve drops such a card, but the stash keeps it.
    for (const auto& card : stash) types.push_back(card->cardType ? card->cardType->CardTypeId : 0);
    EXPECT_EQ(types, (std::vector<int>{202, 101, 104, 0}));
    EXPECT_EQ(stash[0]->Amount(), 3);
    // Amounts move with their cards in the sorting: the 1 sent second, with type 999, is now last.
    EXPECT_EQ(stash[3]->Amount(), 1);
}

TEST_F(ReserveAndArmiesTest, ArmiesAreRebuiltInOrderAroundTheNewReserveCards) {
    const std::string block =
        R"({"MaxArmiesCount":2,"MaxArmiesCountTotal":0,"Reserve":)" + List({Card(1, 101, 2), Card(2, 102, 2)}) +
        R"(,"Armies":)" +
        List({Army(0, {Squad(1, {Card(1, 101, 2)}), Squad(2, {})}), Army(1, {Squad(1, {Card(2, 102, 2)})})}) + "}";
    ASSERT_TRUE(Refresh(block));
    // The same text twice must still give two armies; appending would give four.
    ASSERT_TRUE(Refresh(block));  // a second state replaces the first one's objects

    auto& player = ThePlayer();
    EXPECT_EQ(player.ArmiesAmount, 2);
    EXPECT_EQ(player.MaxArmies, 5);  // 0 leaves it as it was
    ASSERT_EQ(player.Armies.size(), 2u);
    EXPECT_EQ(player.Armies[1]->armyId, 1);
    // Read after the second refresh, so the member has to be a card of the newest reserve and not
    // one left from the first.
    const auto& member = player.Armies[0]->ArmySquads.at(0)->squadMembers.at(0);
    auto reserveCard = std::find_if(player.cardsInReserv.begin(), player.cardsInReserv.end(),
                                    [](const auto& c) { return c->Id() == 1; });
    ASSERT_NE(reserveCard, player.cardsInReserv.end());
    EXPECT_EQ(member, *reserveCard);  // the squad holds the reserve's own card
}

TEST_F(ReserveAndArmiesTest, InArmyFollowsTheArmiesOfTheSameRefreshNotThePreviousOnes) {
    auto inArmy = [this] {
        std::vector<int> ids;
        for (const auto& card : ThePlayer().cardsInReserv)
            if (card->InArmy()) ids.push_back(card->Id());
        // Sorted so that the expectations do not depend on the order the reserve keeps.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const std::string reserve = R"("Reserve":)" + List({Card(1, 101, 2), Card(2, 102, 2), Card(3, 104, 2)});
    // The squad's card is written as type 101 whichever id is asked for, although cards 2 and 3
    // have types 102 and 104 in the reserve. The match therefore goes by id.
    auto armies = [](int inSquad) {
        return R"("Armies":)" + List({Army(0, {Squad(1, {Card(inSquad, 101, 2)})})});
    };

    ASSERT_TRUE(Refresh("{" + reserve + "," + armies(1) + "}"));
    EXPECT_EQ(inArmy(), std::vector<int>{1}) << "the first state, with no armies before it";
    ASSERT_TRUE(Refresh("{" + reserve + "," + armies(2) + "}"));
    EXPECT_EQ(inArmy(), std::vector<int>{2}) << "a card moved from one army slot to another";
    // No reserve is sent, so the cards already held have to switch: card 2 leaves the army and
    // card 3 joins it.
    ASSERT_TRUE(Refresh("{" + armies(3) + "}"));
    EXPECT_EQ(inArmy(), std::vector<int>{3}) << "new armies without a new reserve";
    // The mirror case: the reserve is sent again while the armies stay, and card 3 must still
    // count as being in the army.
    ASSERT_TRUE(Refresh("{" + reserve + "}"));
    EXPECT_EQ(inArmy(), std::vector<int>{3}) << "a new reserve under the armies held";
}

TEST_F(ReserveAndArmiesTest, DefaultArmyFallsBackToAnArmyWithCardsAndIsNoneWithoutArmies) {
    const std::string empty = Army(0, {Squad(1, {}), Squad(2, {})});
    // The card sits in the second squad, so looking only at the first squad would wrongly take
    // this army for empty.
    const std::string withCard = Army(1, {Squad(1, {}), Squad(2, {Card(1, 101, 2)})});
    struct Case {
        std::vector<std::string> armies;
        int index;
        int expected;  // position in Armies; -1: none
    };
    // Index 2 names an empty army, so the one with a card at position 1 is taken. Index 1 is kept
    // when its army has cards, even though army 0 has some too. When no army has cards the result
    // is position 0, not the chosen index 1.
    for (const Case& c : {Case{{empty, withCard, empty}, 2, 1}, Case{{withCard, withCard}, 1, 1},
                          Case{{empty, empty}, 1, 0}, Case{{}, 0, -1}}) {
        SCOPED_TRACE("default index " + std::to_string(c.index) + " of " + std::to_string(c.armies.size()));
        ASSERT_TRUE(Refresh(R"({"Reserve":)" + List({Card(1, 101, 2)}) + R"(,"Armies":)" + List(c.armies) + "}"));
        ThePlayer().SetDefaultArmy(c.index);
        auto army = ThePlayer().defaultArmy();
        if (c.expected < 0) EXPECT_EQ(army, nullptr);
        else EXPECT_EQ(army, ThePlayer().Armies.at(size_t(c.expected)));
    }
}

TEST_F(ReserveAndArmiesTest, SetDefaultArmyStoresTheIndexAndTellsItsListeners) {
    int changes = 0;
    ThePlayer().DefaultArmyChanged.AddListener([&] { ++changes; });
    ThePlayer().SetDefaultArmy(2);
    // No refresh has delivered armies in this test, yet index 2 is kept as given: the setter does
    // not check it against the army list.
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 2);
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("defaultArmy"), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(ReserveAndArmiesTest, ReserveWithoutArmyKeepsTheOtherHeroesInReserveOrder) {
    // 103 (rarity 6), 101 (5), 201 (pet, 5), 105 (5, level 1), 102 (4).
    ASSERT_TRUE(Refresh(R"({"Reserve":)" +
                        List({Card(1, 101, 3), Card(2, 102, 3), Card(3, 103, 3), Card(4, 201, 3), Card(5, 105, 1)}) +
                        R"(,"Armies":)" + List({Army(0, {Squad(1, {Card(3, 103, 3)}), Squad(2, {Card(1, 101, 3)})})}) +
                        "}"));
    ASSERT_EQ(Ids(ThePlayer().cardsInReserv), (std::vector<int>{3, 4, 1, 5, 2}));

    // Cards 3 and 1 are in the army's two squads, and card 4 is left out because it is a pet. The
    // remaining 5 and 2 keep their reserve order.
    EXPECT_EQ(Ids(ThePlayer().GetReserveWithoutArmy(*ThePlayer().Armies.at(0))), (std::vector<int>{5, 2}));
}

}  // namespace
