// The sample server's shop as the client meets it: lots bought for resources, renewals, offers
// paid with gems, and store purchases credited once per transaction.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>

#include "model/shop/LoginOfferRuntime.h"
#include "model/shop/RuntimeOfferLot.h"
#include "records/ShopAnswers.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

// Purchases against the sample server, through two routes: Buy spends held resources on a shop
// lot, while Store sends a store receipt that the server turns into a credit. Tests compare
// amounts before and after, so they depend on price and content but not on the sample player's
// starting wealth.
class SampleShopEndpointsTest : public player_test::SampleSessionTest {
protected:
    void SetUp() override {
        // Purchase counts and credited transactions live under this key. Left in place, they would
        // make a lot look bought up or a transaction look repeated in the next test.
        sample->state().erase("shop");
        SampleSessionTest::SetUp();
    }
    std::shared_ptr<BuyLotResponse> Buy(int lot) {
        auto request = std::make_shared<BuyLotRequest>();
        request->lotID = lot;
        return Post<BuyLotResponse>("/api/BuyLot", request);
    }
    // The offer is 0 for a gems lot and the offer's id for a store or login offer. The default
    // payload carries an order id, which the server requires; passing an empty payload tests the
    // refusal.
    std::shared_ptr<EmptyResponse> Store(const std::string& product, int offer, const std::string& transaction,
                                         const std::string& payload = R"({"orderId":"x"})") {
        auto request = std::make_shared<BuySomethingRequest>();
        request->purchaseID = product;
        request->offerID = offer;
        request->receipt = std::make_shared<StoreReceiptData>();
        request->receipt->Store = "LocalSandbox";
        request->receipt->TransactionID = transaction;
        request->receipt->Payload = payload;
        return Post<EmptyResponse>("BuySomething.do", request);
    }
};

TEST_F(SampleShopEndpointsTest, ShowShopListsTheShopsGemsLotsAndOffers) {
    auto shop = Post<ShowShopResponce>("/api/ShowShop", std::make_shared<SimpleData>());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Success, "true");
    EXPECT_EQ(shop->Premiums.size(), 3u);
    ASSERT_FALSE(shop->SpecialOffers.empty());
    EXPECT_EQ(shop->SpecialOffers[0].TagList.size(), 2u);
    ASSERT_FALSE(shop->Shops.empty());
    EXPECT_EQ(shop->Shops[0].Id, "marketShop");
}

// Lot 3 can be bought twice. Two purchases take 8000 gold and add two chests, with CurrentCount
// going 1, 2; the third is refused and must leave the gold where it was.
TEST_F(SampleShopEndpointsTest, ALotCostsItsFirstPriceCreditsItsContentAndStopsAtItsLimit) {
    const int gold = Amount("Money");
    const int chests = Amount("Wooden chest");
    for (int i = 0; i < 2; ++i) {
        auto answer = Buy(3);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Success, "true");
        ASSERT_TRUE(answer->Lot && answer->Shop);
        EXPECT_EQ(answer->Lot->CurrentCount, i + 1);
    }
    EXPECT_EQ(Amount("Money"), gold - 8000);
    EXPECT_EQ(Amount("Wooden chest"), chests + 2);
    auto third = Buy(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Success, "false");
    EXPECT_EQ(Amount("Money"), gold - 8000);

    // A paid renewal puts the lot on sale again for its gems.
    const int gems = Amount("Premium money");
    auto request = std::make_shared<RefreshShopRequest>();
    request->shopID = "marketShop";
    auto renewed = Post<RefreshShopResponse>("/api/RefreshShop", request);
    ASSERT_TRUE(renewed && renewed->Shop);
    // The renewal costs 20 gems and sets the lot's count from 2 back to 0. Lots is indexed from
    // zero, so lot 3 is expected at position 2.
    EXPECT_EQ(Amount("Premium money"), gems - 20);
    EXPECT_EQ(renewed->Shop->Lots[2].CurrentCount, 0);
}

// The player has made no store purchase yet, so the first one adds every record it keeps: for an
// offer, the record of its transaction was once written through a reference that this moved.
TEST_F(SampleShopEndpointsTest, AStoreTransactionIsCreditedOncePerPlayerForEveryKindOfPurchase) {
    struct Case {
        const char* kind;
        const char* product;
        int offer;
        const char* resource;
        int credit;
    };
    // The last two cases share one product and differ in the offer id, which decides the credit:
    // 301 pays 5000 gold, 7 pays 200 gems. A server that went by the product alone would fail one
    // of them.
    const Case cases[] = {
        {"gems lot", "kestrune.gems.pouch", 0, "Premium money", 100},
        {"store offer", "kestrune.offer.starter", 301, "Money", 5000},
        {"login offer", "kestrune.offer.starter", 7, "Premium money", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Makes each case the player's first store purchase. Without it the second and third would
        // find records already there, and the list of transactions below would hold more than one
        // entry.
        sample->state().erase("shop");
        const std::string transaction = std::string("t-") + c.kind;
        // Read anew for each case, because the first and the last both credit gems: 100, then 200
        // on top.
        const int before = Amount(c.resource);
        auto first = Store(c.product, c.offer, transaction);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Success, "true");
        EXPECT_EQ(Amount(c.resource), before + c.credit);

        // Same transaction id, so it must be refused with its own error code and add nothing.
        auto repeat = Store(c.product, c.offer, transaction);
        ASSERT_TRUE(repeat);
        EXPECT_EQ(repeat->Success, "false");
        EXPECT_EQ(repeat->ErrorCode, "ALREADY_CREDITED");
        EXPECT_EQ(Amount(c.resource), before + c.credit);

        // The saved state holds the transaction under the player.
        const auto& mine = sample->state().at("shop").at("players").at(std::to_string(ThePlayer().playerId));
        // Exactly one entry, though the transaction was sent twice. A missing key makes at()
        // throw, which fails the test as well.
        EXPECT_EQ(mine.at("transactions"), boost::json::array{boost::json::string(transaction)});
        // The count stays at 1 after the repeat; a gems lot has no offer id and so no such record
        // to look for.
        if (c.offer > 0) EXPECT_EQ(mine.at("offers").at(std::to_string(c.offer)), 1);
    }
    // A receipt without its order is not taken.
    const int gems = Amount("Premium money");
    // The transaction id is a new one, so this refusal cannot come from the check for repeats.
    auto empty = Store("kestrune.gems.pouch", 0, "sandbox-2", "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Success, "false");
    EXPECT_EQ(Amount("Premium money"), gems);
}

// An offer whose product the store does not list cannot be bought at all: its Buy does nothing.
TEST_F(SampleShopEndpointsTest, EveryStoreProductOnSaleIsOneTheStoreLists) {
    const auto listed = engine::json::Read<std::vector<std::string>>(core_test::SampleText("MakePurchases.do"));
    ASSERT_TRUE(listed);
    const auto onSale = [&](const std::string& product) {
        return std::find(listed->begin(), listed->end(), product) != listed->end();
    };
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(ThePlayer().AvailableLoginOffers.empty());
    for (const auto& login : ThePlayer().AvailableLoginOffers) {
        ASSERT_TRUE(login->Offer);
        // Offers paid with gems do not go through the store, so their product needs no listing.
        if (!login->Offer->PaidWithPremium()) EXPECT_TRUE(onSale(login->Offer->purchaseID)) << login->name;
    }
    auto shop = Post<ShowShopResponce>("/api/ShowShop", std::make_shared<SimpleData>());
    ASSERT_TRUE(shop);
    // Each gems lot must name a listed product, whereas a special offer may have none and is then
    // skipped.
    for (const auto& gems : shop->Premiums) EXPECT_TRUE(onSale(gems.PurchaseID)) << gems.PurchaseID;
    for (const auto& offer : shop->SpecialOffers)
        if (!offer.PurchaseID.empty()) EXPECT_TRUE(onSale(offer.PurchaseID)) << offer.PurchaseID;
}

TEST_F(SampleShopEndpointsTest, AnOfferForGemsIsPaidAndLeavesTheListWhenBoughtUp) {
    const int gems = Amount("Premium money");
    const int energy = Amount("Energy");
    auto request = std::make_shared<BuySomethingRequest>();
    // Just the offer id is sent, with neither product nor receipt: the server takes the 60 gems
    // from the player instead of waiting for a store payment.
    request->offerID = 311;
    auto answer = Post<EmptyResponse>("BuySomething.do", request);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
    EXPECT_EQ(Amount("Premium money"), gems - 60);
    EXPECT_GT(Amount("Energy"), energy);
    auto shop = Post<ShowShopResponce>("/api/ShowShop", std::make_shared<SimpleData>());
    ASSERT_TRUE(shop);
    // Passes when the offer is gone from the list; if it is still there, its count must be 2.
    for (const auto& offer : shop->SpecialOffers)
        if (offer.OfferID == 311) EXPECT_EQ(offer.BuyCount, 2);
}

TEST_F(SampleShopEndpointsTest, TheLoginOfferSellsAProductOfTheStoreListThatTheServerCredits) {
    const auto& offers = ThePlayer().AvailableLoginOffers;
    // Guards the uses of offers[0] below, and tells whoever adds a login offer to the sample data
    // that this test covers one.
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(offers[0]->Offer);
    // The store sells the products the static data lists.
    const std::string products = sample->ReadDataFile("static/MakePurchases.do.json");
    // The quotes are part of the search, so a product matches only as a whole:
    // "kestrune.gems.pouch" would not be found inside a longer name that starts with it.
    EXPECT_NE(products.find('"' + offers[0]->Offer->purchaseID + '"'), std::string::npos);
    // Product and id come from the offer the client received, so this proves that the server
    // credits what it advertised itself.
    auto answer = Store(offers[0]->Offer->purchaseID, offers[0]->Offer->OfferID, "sandbox-login-offer");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
}

}  // namespace
