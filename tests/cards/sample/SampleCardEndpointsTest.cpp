// The sample server's card operations as the client meets them: each applies its rule to the
// stored player and answers with the player block, so the client's copy shows the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "records/CardRequests.h"
#include "records/ItemRecords.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tools/sample-server/SampleServer.h"

namespace {

using Kestrune::CardRuntime;

// Adds nothing to the session fixture; it gives these tests a suite name of their own.
class SampleCardEndpointsTest : public player_test::SampleSessionTest {
protected:
};

// The same card is held in the reserve and in a squad, so the level has to rise in both places
// after one request.
TEST_F(SampleCardEndpointsTest, ImproveCardSpendsDustAndGoldAndLevelsTheCardInTheReserveAndTheArmy) {
    auto data = std::make_shared<Kestrune::UpgradeCardData>();
    data->cardID = 5001;  // Ragna, rarity 5, level 4 with 120 experience; 1200 to level 5
    // Level 5 needs 1200 - 120 = 1080 more experience, which 108 common dust cover at ten each.
    // The gold taken is 1080 * 5 = 5400, leaving 7400. The entry with amount 0 must not stop the
    // request.
    data->items = {{"Dust common", 108}, {"Dust epic", 0}};
    auto answer = Post<Kestrune::UpgradeCardResponse>("/api/ImproveCard", data);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->Success, "true");
    ASSERT_TRUE(answer->Card);
    EXPECT_EQ(Amount("Dust common"), 150 - 108);
    EXPECT_EQ(Amount("Money"), 12800 - 1080 * 5);
    auto card = Reserve(5001);
    ASSERT_TRUE(card);
    EXPECT_EQ(Base(*card, "LEVEL"), 5);
    EXPECT_EQ(Base(*card, "EXPERIENCE"), 0);
    EXPECT_EQ(Base(*ThePlayer().defaultArmy()->ArmySquads.at(0)->squadMembers.at(0), "LEVEL"), 5);

    // The first request left 150 - 108 = 42 dust, so asking for 1000 has to be refused with the 42
    // untouched.
    data->items = {{"Dust common", 1000}};
    auto refused = Post<Kestrune::UpgradeCardResponse>("/api/ImproveCard", data);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Success, "false");
    EXPECT_EQ(Amount("Dust common"), 42) << "a refused level-up spends nothing";
}

TEST_F(SampleCardEndpointsTest, EvolveCardCreatesACardFromShardsOnceAndRefusesAnEvolveBelowTheCap) {
    auto create = std::make_shared<Kestrune::MergeCardsData>();
    // Setting a card type instead of a card ID asks for a new card. The 2 shards left after paying
    // 10 show that 12 were held.
    create->cardTypeID = 108;  // Astrid: 10 "Shard Astrid"
    auto answer = Post<Kestrune::UpgradeCardResponse>("/api/EvolveCard", create);
    ASSERT_TRUE(answer && answer->Card) << (answer ? answer->Error : "no answer");
    EXPECT_EQ(answer->Success, "true");
    EXPECT_EQ(answer->ObtainedCards.size(), 1u);
    ASSERT_TRUE(Reserve(answer->Card->ID));
    EXPECT_EQ(Reserve(answer->Card->ID)->CardTypeId(), 108);
    EXPECT_EQ(Amount("Shard Astrid"), 2);
    // By now there are too few shards as well, but the error must name the card already owned, so
    // that check takes precedence.
    auto again = Post<Kestrune::UpgradeCardResponse>("/api/EvolveCard", create);
    EXPECT_EQ(again->Success, "false");
    EXPECT_EQ(again->Error, "IMPROVE_CARD_EXISTS");

    // Setting a card ID asks for an evolve instead. The card is still below its level cap, so the
    // request fails and the tier stays 1.
    auto evolve = std::make_shared<Kestrune::MergeCardsData>();
    evolve->cardID = 5001;
    EXPECT_EQ(Post<Kestrune::UpgradeCardResponse>("/api/EvolveCard", evolve)->Success, "false");
    EXPECT_EQ(Reserve(5001)->EvolutionTier(), 1);
}

// Card 5005 is in no army and becomes 15 common dust. The same request for 5001 must fail and
// leave the card in the reserve.
TEST_F(SampleCardEndpointsTest, DisenchantCardTurnsAReserveCardIntoDustButNotOneInAnArmy) {
    auto data = std::make_shared<DisenchantData>();
    data->cardID = 5005;
    auto answer = Post<EmptyResponse>("/api/DisenchantCard", data);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    EXPECT_FALSE(Reserve(5005));
    EXPECT_EQ(Amount("Dust common"), 150 + 15);

    data->cardID = 5001;  // leads the first squad
    EXPECT_EQ(Post<EmptyResponse>("/api/DisenchantCard", data)->Success, "false");
    EXPECT_TRUE(Reserve(5001));
}

TEST_F(SampleCardEndpointsTest, ABulkDisenchantTakesStashCardsForFirstTierDustOrNothingAtAll) {
    // Looks the type up in the player's current stash on each call, because answers update it. A
    // type without an entry counts as 0, so an emptied stack reads the same whether or not its
    // entry remains.
    auto stashed = [this](int typeId) {
        for (const auto& card : ThePlayer().cardsInStash)
            if (card->cardType && card->cardType->CardTypeId == typeId) return card->Amount();
        return 0;
    };
    const int dust = Amount("Dust common");
    auto data = std::make_shared<DisenchantData>();
    // One of two cards of type 104 could be taken, but four of type 108 exceed the three held. The
    // whole request must fail, with 104 still at 2 and no dust paid.
    data->stashCards = std::vector<TypeAndCount>{{104, 1}, {108, 4}};  // 2 and 3 held
    EXPECT_EQ(Post<EmptyResponse>("/api/DisenchantCard", data)->Success, "false");
    EXPECT_EQ(stashed(104), 2) << "a refusal takes none of the cards asked for";
    EXPECT_EQ(Amount("Dust common"), dust);

    // Takes 2 + 1 = 3 cards at 15 dust each, so 45 is added. Type 104 falls to 0 and type 108 from
    // 3 to 2.
    data->stashCards = std::vector<TypeAndCount>{{104, 2}, {108, 1}};
    auto answer = Post<EmptyResponse>("/api/DisenchantCard", data);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    EXPECT_EQ(stashed(104), 0);
    EXPECT_EQ(stashed(108), 2);
    EXPECT_EQ(Amount("Dust common"), dust + 3 * 15);
}

// Gems run down across three purchases: 250 - 20 = 230, then 230 - 200 = 30, and the third, at
// 200, is refused.
TEST_F(SampleCardEndpointsTest, BuyingForGemsTakesTheRoundedUpPriceAndRefusesWhatThePlayerCannotPay) {
    auto data = std::make_shared<UseItemData>();
    data->useType = UseItemTypes::BUY;
    data->itemType = "Fatigue bottle";  // 20 gems; the player holds 250
    EXPECT_EQ(Post<EmptyResponse>("/api/UseItem", data)->Success, "true");
    EXPECT_EQ(ThePlayer().gemsAmount(), 230);
    EXPECT_EQ(Amount("Fatigue bottle"), 2);

    data->itemType = "Card Sigrun";  // 200 gems: a second Sigrun joins the reserve
    // The reserve size is noted before the purchase, because buying this item adds a card there.
    // After the refusal it must still be just one larger.
    const size_t reserve = ThePlayer().cardsInReserv.size();
    EXPECT_EQ(Post<EmptyResponse>("/api/UseItem", data)->Success, "true");
    EXPECT_EQ(ThePlayer().gemsAmount(), 30);
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), reserve + 1);
    EXPECT_EQ(Post<EmptyResponse>("/api/UseItem", data)->Success, "false") << "30 gems do not pay for it";
    EXPECT_EQ(ThePlayer().gemsAmount(), 30);
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), reserve + 1);
}

}  // namespace
