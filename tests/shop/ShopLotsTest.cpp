// Shop records as the server sends them, built into the runtime lots the screens read.
#include <gtest/gtest.h>

#include "core/net/IOManager.h"
#include "model/shop/LoginOfferRuntime.h"
#include "records/ShopAnswers.h"
#include "shop/ShopTiles.h"
#include "tests/shop/PurchaseFixture.h"

namespace {

using Kestrune::IOManager;

class ShopLotsTest : public shop_test::ShopTest {};

template <class T>
std::shared_ptr<T> Read(const std::string& json) {
    // A function that returns a value cannot use ASSERT, so a failed read is reported with its
    // JSON and null is still returned; callers dereference the result directly.
    auto read = IOManager::LoadJSONString<T>(json);
    EXPECT_TRUE(read) << json;
    return read;
}

// The tiers arrive with levels 3, 1, 2 and must come out as 1, 2, 3, which puts the ids in the
// order 2, 4, 3. Tier 5 stays inside offer 4 and does not join the outer list, despite its level
// 9.
TEST_F(ShopLotsTest, AnOffersTiersAreSortedByLevelAndATiersOwnTiersAreBuiltToo) {
    auto data = Read<ShopLotData>(R"({"OfferID":1,"TagLevel":1,"TagList":[
        {"OfferID":3,"TagLevel":3},{"OfferID":2,"TagLevel":1},
        {"OfferID":4,"TagLevel":2,"TagList":[{"OfferID":5,"TagLevel":9}]}]})");
    Kestrune::Shop::RuntimeOfferLot offer(*data);
    std::vector<int> levels, ids;
    for (const auto& tier : offer.LinkedLots) levels.push_back(tier->Level), ids.push_back(tier->OfferID);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3}));
    ASSERT_EQ(offer.LinkedLots[1]->LinkedLots.size(), 1u);
    EXPECT_EQ(offer.LinkedLots[1]->LinkedLots[0]->OfferID, 5);
    EXPECT_EQ(offer.Timer->ID, "Offer1");
}

TEST_F(ShopLotsTest, TheSameOfferBuiltAgainTakesOverItsTimersListeners) {
    auto data = Read<ShopLotData>(R"({"OfferID":7,"RemainingTime":100})");
    Kestrune::Shop::RuntimeOfferLot first(*data);
    int changes = 0;
    first.Timer->onValueChanged->AddListener([&](std::int64_t, std::int64_t) { ++changes; });
    // The same OfferID with a new remaining time stands for the server sending the offer again.
    data->RemainingTime = 50;
    Kestrune::Shop::RuntimeOfferLot second(*data);
    // Only the second timer is ticked, from 50 to 49, yet the listener added to the first one is
    // called: a screen that subscribed earlier keeps receiving changes.
    second.Timer->DoTick();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(second.Timer->TimeRemain(), 49);
}

TEST_F(ShopLotsTest, ALoginOfferTakesItsPictureFromItsOfferWhenItHasNone) {
    // A name made of spaces counts as none, so the second case falls back to its offer's picture.
    // The third has no offer either and must end up empty rather than fail.
    struct Case {
        const char* json;
        const char* picture;
    } cases[] = {
        {R"({"Id":1,"GraphicPartName":"own","Offer":{"GraphicPart":"offer"}})", "own"},
        {R"({"Id":2,"GraphicPartName":"  ","Offer":{"GraphicPart":"offer"}})", "offer"},
        {R"({"Id":3,"GraphicPartName":""})", ""},
    };
    for (const auto& c : cases) {
        Kestrune::LoginOfferRuntime offer(*Read<LoginOfferData>(c.json));
        EXPECT_EQ(offer.graphicPart, c.picture) << c.json;
    }
}

TEST_F(ShopLotsTest, AShopKeepsItsLotsAndTimerAndALotIsLimitedOnlyWithAMaximum) {
    auto data = Read<ShopData>(R"({"Id":"marketShop","ShopType":"public","Name":{"EN":"Market"},"RefreshTime":0,
        "Lots":[{"Id":1,"MaxCount":0,"CurrentCount":9,"Prices":[null,{"ResourceType":"Money","Current":5}]},
                {"Id":2,"MaxCount":2,"CurrentCount":2,"Prices":[]}]})");
    // Lot 1 has a count of 9 but a maximum of 0, which means no limit, so it stays open; lot 2 is
    // at 2 of 2 and closed.
    auto shop = Kestrune::Player::Instance().UpdateShop(data.get());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Name, "Market");
    EXPECT_EQ(shop->RefreshTimer->ID, "Shop_marketShop");
    EXPECT_EQ(shop->RefreshTimer->TimeRemain(), 0);
    ASSERT_EQ(shop->lots.size(), 2u);
    EXPECT_FALSE(shop->lots[0]->limited);
    EXPECT_TRUE(shop->lots[0]->IsOpen());
    EXPECT_FALSE(shop->lots[1]->IsOpen());
    // The price shown and charged is the first one present.
    ASSERT_TRUE(Kestrune::ChosenPrice(*shop->lots[0]));
    // The first entry in this lot's prices is null and is passed over; a lot with no prices gives
    // null, so callers must check.
    EXPECT_EQ(Kestrune::ChosenPrice(*shop->lots[0])->ResourceType, "Money");
    EXPECT_EQ(Kestrune::ChosenPrice(*shop->lots[1]), nullptr);
}

}  // namespace
