// The sample server's summons as the client meets them: the offer list without the server's draw
// rule, a paid summon landing its cards in the reserve, and the refusals that take nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "records/SummonRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Each test here talks to the sample server as one player, who starts with 250 "Premium money" and
// 12800 "Money"; the sums below are written out from those two amounts.
class SampleSummonEndpointsTest : public player_test::SampleSessionTest {
protected:
    // The key names the summon type and itemType picks which of its prices is paid. The pointer is
    // handed on as Post gives it, so a test checks it before reading the answer.
    std::shared_ptr<Kestrune::SummonResponse> Summon(const std::string& key, const std::string& itemType) {
        auto data = std::make_shared<Kestrune::SummonRequest>();
        data->RecruitmentType = key;
        data->ItemType = itemType;
        return Post<Kestrune::SummonResponse>("api/Recruitment", data);
    }
};

TEST_F(SampleSummonEndpointsTest, TheListCarriesEveryTypeWithPricesAndRewards) {
    auto list = Post<Kestrune::SummonTypes>("api/ShowRecruitments", std::make_shared<SimpleData>());
    ASSERT_TRUE(list);
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(list->Recruitments.size(), 2u);
    const auto& base = list->Recruitments[0];
    EXPECT_EQ(base.RecruitmentType, "BASE");
    EXPECT_EQ(base.Prices.size(), 2u);
    EXPECT_EQ(base.Prices[0].Amount.baseValue, 2000);
    EXPECT_FALSE(base.PossibleRewards.empty());
}

TEST_F(SampleSummonEndpointsTest, ASummonPaysTheChosenPriceAndDrawsTheNextCardsInTurn) {
    const size_t reserve = ThePlayer().cardsInReserv.size();
    auto first = Summon("SPECIAL", "Premium money");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Success, "true") << first->Error;
    EXPECT_EQ(Amount("Premium money"), 250 - 120);
    ASSERT_EQ(first->Cards.size(), 2u);
    // Two cards come with three rewards: the extra one, at index 2, is the shards.
    ASSERT_EQ(first->SummonedRewards.size(), 3u);
    EXPECT_EQ(first->SummonedRewards[2].Type, "Shard Sigrun");
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), reserve + 2);
    // This matches by card type only, so two summoned cards of one type could both match a single
    // reserve card; the size check above is what proves that two were added.
    for (const auto& summoned : first->Cards)
        EXPECT_TRUE(std::any_of(ThePlayer().cardsInReserv.begin(), ThePlayer().cardsInReserv.end(),
                                [&](const auto& card) { return card->CardTypeId() == summoned.CardTypeID; }))
            << summoned.CardTypeID;

    // The next draw goes on from the reserve's new size.
    auto second = Summon("BASE", "Money");
    ASSERT_TRUE(second && second->Success == "true");
    // The price of 2000 goes out and 300 comes back in the same summon: 12800 - 2000 + 300 =
    // 11100.
    EXPECT_EQ(Amount("Money"), 12800 - 2000 + 300);
    ASSERT_EQ(second->Cards.size(), 1u);
    EXPECT_EQ(second->SummonedRewards[0].CardTypeID, second->Cards[0].CardTypeID);

    // 130 gems pay once more, then 10 are not enough.
    ASSERT_EQ(Summon("SPECIAL", "Premium money")->Success, "true");
    // Taken after the third summon, so the cards that one added are not mistaken for cards from
    // the refused one. The gems stand at 250 - 120 - 120 = 10.
    const size_t before = ThePlayer().cardsInReserv.size();
    auto refused = Summon("SPECIAL", "Premium money");
    EXPECT_EQ(refused->Success, "false");
    EXPECT_EQ(refused->Error, "Not enough Premium money.");
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(Amount("Premium money"), 10);
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), before);
}

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct RefusalCase {
    std::string name, key, itemType;
};

class SampleSummonRefusalTest : public SampleSummonEndpointsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SampleSummonRefusalTest, ARefusedSummonTakesNothing) {
    const size_t reserve = ThePlayer().cardsInReserv.size();
    auto answer = Summon(GetParam().key, GetParam().itemType);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "false");
    EXPECT_FALSE(answer->Error.empty());
    auto refreshed = Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>());
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(Amount("Premium money"), 250);
    EXPECT_EQ(Amount("Money"), 12800);
    EXPECT_EQ(ThePlayer().cardsInReserv.size(), reserve);
}

// Both cases offer "Money", of which the player holds 12800, far above the 2000 that "BASE" costs.
// In the second case the type exists but is asked for in a currency it is not sold for.
INSTANTIATE_TEST_SUITE_P(Cases, SampleSummonRefusalTest,
                         ::testing::Values(RefusalCase{"UnknownType", "GOLDEN", "Money"},
                                           RefusalCase{"NotOneOfItsPrices", "SPECIAL", "Money"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
