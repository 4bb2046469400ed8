// The offer tuner: which promo of a tag the service picks, the player's attributes it is told, and
// one purchase report per tuned offer.
#include <gtest/gtest.h>

#include "core/hooks/OfferHooks.h"
#include "shop/Tuner.h"
#include "tests/shop/PurchaseFixture.h"

namespace {

using Kestrune::Tuner;

// Asks the tuner for an offer of the tag levelUpBooster, plays the tuning service's answer through
// a fake and later announces purchases. Control runs from the promos in the game configuration to
// an open question with one alternative per promo, then to an answer naming an id, and back
// through a callback with an offer or null. A question has to be asked before it can be answered,
// and frames have to run before the callback's result is read.
class TunerTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        auto& promos = Kestrune::Player::_gameConfiguration->promoOffers;
        std::vector<ShopLotData> boosters(2);
        boosters[0].OfferID = 11;
        boosters[0].PriceInUSD = 3;
        boosters[1].OfferID = 12;
        boosters[1].PriceInUSD = 5;
        // Offer 12 is infinite here so that the later check for a false IsInfinite shows the tuner
        // setting it, not passing the configured value through.
        boosters[1].IsInfinite = true;
        promos.Set("levelUpBooster", boosters);
    }
    // Asks and answers with `value`; the offer the callback got (null for none), and whether it came.
    std::pair<bool, std::shared_ptr<Kestrune::Shop::RuntimeOfferLot>> Ask(const std::string& value) {
        // Kept apart from the offer because a callback with null and no callback at all would both
        // leave the pointer null.
        bool called = false;
        std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> got;
        Kestrune::OfferHooks::AskOffer("levelUpBooster", [&](auto offer) { called = true, got = offer; });
        EXPECT_TRUE(services.offerTuning->Answer("levelUpBooster", value));
        // The callback writes to this method's locals by reference, so it has to run within these
        // two frames, before the method returns.
        app.Step();
        app.Step();
        return {called, got};
    }
};

TEST_F(TunerTest, TheChosenPromoComesBackAsAnOfferOfOne) {
    auto [called, offer] = Ask("12");
    ASSERT_TRUE(called && offer);
    EXPECT_EQ(offer->OfferID, 12);
    EXPECT_EQ(offer->count, 1);
    EXPECT_FALSE(offer->IsInfinite);
    ASSERT_EQ(services.offerTuning->usedAnswers.size(), 1u);
    // The alternatives carry their price and id.
    ASSERT_EQ(services.offerTuning->userAttributes.size(), 1u);
}

TEST_F(TunerTest, NoChoiceOrAnUnknownOneGivesNoOffer) {
    // Empty, blank, not a number, and a number that no promo has (only 11 and 12 exist): the
    // callback still comes in each case, with null, so a waiting caller hears back.
    for (const char* value : {"", "  ", "abc", "99"}) {
        auto [called, offer] = Ask(value);
        EXPECT_TRUE(called) << value;
        EXPECT_EQ(offer, nullptr) << value;
    }
}

TEST_F(TunerTest, ATagWithoutPromosAsksNothing) {
    bool called = false;
    // Unlike an unusable answer, a tag without promos never reaches the callback, because no
    // question is opened.
    Kestrune::OfferHooks::AskOffer("looseBooster", [&](auto) { called = true; });
    app.Step();
    EXPECT_TRUE(services.offerTuning->OpenQuestions().empty());
    EXPECT_FALSE(called);
}

TEST_F(TunerTest, TheAlternativesAndThePlayersVipLevelAreNumbers) {
    Kestrune::Player::Instance().currentVipLevel = Kestrune::VipLevelStatic{.Number = 3};
    Kestrune::OfferHooks::AskOffer("levelUpBooster", nullptr);
    ASSERT_EQ(services.offerTuning->OpenQuestions().size(), 1u);
    const auto& alternatives = services.offerTuning->OpenQuestions()[0].alternatives;
    ASSERT_EQ(alternatives.size(), 2u);
    EXPECT_EQ(alternatives[1].id, "12");
    // The price is held as an integer but the id as a string, so each has to be read with its own
    // type.
    EXPECT_EQ(*alternatives[1].attributes.Find("price")->If<std::int64_t>(), 5);
    EXPECT_EQ(*alternatives[1].attributes.Find("offerID")->If<std::string>(), "12");
    const auto& attributes = services.offerTuning->userAttributes.back();
    ASSERT_TRUE(attributes.Find("playerVip"));
    EXPECT_EQ(*attributes.Find("playerVip")->If<std::int64_t>(), 3);
    EXPECT_EQ(*attributes.Find("Gems")->If<std::int64_t>(), 100);

    // Without a VIP level the attribute is still present, as 0.
    Kestrune::Player::Instance().currentVipLevel.reset();
    EXPECT_EQ(*Tuner::GetUserAttributes().Find("playerVip")->If<std::int64_t>(), 0);
}

TEST_F(TunerTest, AnOfferProposedTwiceAndBoughtOnceIsReportedOnce) {
    Ask("11");
    // A second proposal of the same offer must not add a second listener, or one purchase would be
    // reported twice.
    Ask("11");
    EXPECT_EQ(Tuner::Instance().PurchaseListeners(), 1u);
    Kestrune::OfferHooks::OfferIsBought.Invoke(12);  // another offer: nothing
    EXPECT_TRUE(services.offerTuning->rewardEvents.empty());
    Kestrune::OfferHooks::OfferIsBought.Invoke(11);
    // The first purchase of 11 removes the listener, so this repeat adds no event and the count
    // ends at 0.
    Kestrune::OfferHooks::OfferIsBought.Invoke(11);
    ASSERT_EQ(services.offerTuning->rewardEvents.size(), 1u);
    const auto& event = services.offerTuning->rewardEvents[0];
    EXPECT_EQ(event.name, "purchase");
    EXPECT_EQ(*event.attributes.Find("price")->If<std::int64_t>(), 3);
    EXPECT_EQ(*event.attributes.Find("offerID")->If<std::string>(), "11");
    EXPECT_EQ(Tuner::Instance().PurchaseListeners(), 0u);
}

}  // namespace
