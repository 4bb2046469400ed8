// The shop popup against a loopback server: its tabs, lots bought for resources, for premium
// currency and for a video, the paid renewal, and offers bought from the offers tab.
#include <gtest/gtest.h>

#include "cards/PopupFullCardInfo.h"

#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "shop/PopupOfferInfo.h"
#include "shop/PopupShop.h"
#include "shop/ShopTiles.h"
#include "tests/shop/PurchaseFixture.h"

namespace {

using shop_test::Res;
using Orvenna_Main::Scripts::GUI::LotUI;

// Prices and tags are raw JSON arrays. Max 0 with current 0 is a lot without a limit, which keeps
// its buy button, while 2 of 2 is sold out.
std::string Lot(int id, const std::string& prices, int max = 0, int current = 0, const std::string& tags = "[]") {
    return R"({"Id":)" + std::to_string(id) + R"(,"DescriptionLoc":{"EN":"Lot )" + std::to_string(id) +
           R"("},"MaxCount":)" + std::to_string(max) + R"(,"CurrentCount":)" + std::to_string(current) +
           R"(,"ContentPlain":[)" + Res("Energy", 5) + R"(],"Prices":)" + prices + R"(,"Tags":)" + tags + "}";
}
// Lots are joined by commas and passed without brackets. The id also serves as the name, so a tab
// can be clicked by its shop's id.
std::string Shop(const std::string& id, const std::string& type, const std::string& lots, int cost = 0) {
    return R"({"Id":")" + id + R"(","ShopType":")" + type + R"(","Name":{"EN":")" + id + R"("},"RefreshTime":600,"RefreshCost":)" +
           std::to_string(cost) + R"(,"Lots":[)" + lots + "]}";
}
// A purchase id makes it a store offer whose price comes from the store; with an empty one the
// premium price applies.
std::string Offer(int id, int buyCount, const std::string& purchase = "", int premium = 40, bool infinite = false) {
    return R"({"OfferID":)" + std::to_string(id) + R"(,"Name":{"EN":"Offer )" + std::to_string(id) +
           R"("},"BuyCount":)" + std::to_string(buyCount) + R"(,"PurchaseID":")" + purchase +
           R"(","PriceInPremium":)" + std::to_string(premium) + R"(,"IsInfinite":)" + (infinite ? "true" : "false") +
           R"(,"RemainingTime":3600,"Content":[)" + Res("Money", 100) + "]}";
}
// Costs 300 now and 400 before, so a row with this price also shows the old one.
const std::string kPrice = R"([{"ResourceType":"Money","Current":300,"Old":400}])";

class PopupShopTest : public shop_test::ShopTest {
protected:
    // One public shop with four kinds of lot (plain, premium, sold out, video) and a renewal cost
    // of 50, one arena shop that the city must leave out, a store offer with 2 purchases left and
    // a premium offer with 1.
    void SetUp() override {
        ShopTest::SetUp();
        SetShops(Shop("marketShop", "public",
                      Lot(1, kPrice) + "," + Lot(2, R"([{"ResourceType":"Premium money","Current":10}])") + "," +
                          Lot(3, kPrice, 2, 2) + "," +
                          Lot(4, R"([{"ResourceType":"Money","Current":0}])", 0, 0, R"(["forAds"])"),
                      50) +
                     "," + Shop("arenaShop", "arena", Lot(11, kPrice)),
                 Offer(301, 2, "kestrune.offer.starter", 0) + "," + Offer(311, 1));
        services.store->SetProduct({"kestrune.offer.starter", true, "$2.99", 2.99, "USD"});
        services.store->SetProduct({"kestrune.gems.pouch", true, "$0.99", 0.99, "USD"});
        Kestrune::GameConfiguration::_iapManager =
            Kestrune::GameConfiguration::MakeIapManager({"kestrune.gems.pouch", "kestrune.offer.starter"});
        // The store finishes its start before a popup is opened, so the tiles find the store
        // prices ready.
        services.store->CompleteInitialization();
        app.Step();
    }
    // Replaces the whole answer, not a part of it: a test that passes one shop drops the others
    // and the offers too. The gems lot is the same each time.
    void SetShops(const std::string& shops, const std::string& offers, const std::string& success = "true") {
        Answer("api/ShowShop", R"({"Success":")" + success + R"(","Premiums":[{"PurchaseID":"kestrune.gems.pouch","Name":{"EN":"Pouch"},"AdditionalString1":{"EN":"100 gems"}}],"SpecialOffers":[)" +
                                   offers + R"(],"Shops":[)" + shops + "]}");
    }
    // The settling after the call lets the shop list arrive and the tabs be built. Returns null
    // when the popup did not open, so callers check it.
    PopupShop* OpenPublic() {
        auto* shop = OpenOne<PopupShop>("PopupShop");
        if (!shop) return nullptr;
        shop->PopulateWithPublicShops();
        Settle();
        return shop;
    }
    // Searches the scene at each call, so a test sees the row as it is after a refill and does not
    // hold one that was replaced. Gives null when no row shows the lot.
    LotUI* Row(int id) {
        for (auto* row : FindAll<LotUI>())
            if (row->lot && row->lot->Id == id) return row;
        return nullptr;
    }
    // Empty places in the tab list are skipped, so only real tabs are compared, in their order.
    std::vector<std::string> Tabs(PopupShop* shop) {
        std::vector<std::string> out;
        for (auto& tab : shop->Tabs->TabsList)
            if (tab) out.push_back(tab->GetComponentInChildren<engine::Text>()->text);
        return out;
    }
};

TEST_F(PopupShopTest, TheCityShopHasGemsOffersAndEachPublicShopAndOpensOnTheOffers) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    // "arenaShop" was in the same answer but is not of the type "public", so it gets no tab.
    EXPECT_EQ(Tabs(shop), (std::vector<std::string>{"Gems", "Offers", "marketShop"}));
    // The offer tiles are there although no tab was clicked, so the offers tab is the one open at
    // the start.
    EXPECT_EQ(FindAll<ShopOfferUI>().size(), 2u);
    // The store price of a store offer, the premium price of the other: one rule for both.
    auto offers = FindAll<ShopOfferUI>();
    EXPECT_EQ(offers[0]->Price->text, "$2.99");
    EXPECT_FALSE(offers[1]->Price->gameObject()->activeSelf());
    EXPECT_EQ(offers[1]->PriceInGems->text, "40");
}

TEST_F(PopupShopTest, AFailedShowShopMergesNothingButTheTabsStillShowWhatIsStored) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    // The new answer carries a shop and an offer that would be seen if they were merged, but its
    // Success is false. What the first opening stored must remain.
    SetShops(Shop("otherShop", "public", Lot(9, kPrice)), Offer(999, 1), "false");
    shop->Close();
    Settle();
    shop = OpenPublic();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(Kestrune::Player::Instance().AvailableShops.Contains("otherShop"));
    EXPECT_EQ(Tabs(shop), (std::vector<std::string>{"Gems", "Offers", "marketShop"}));
    EXPECT_EQ(Kestrune::Player::_gameConfiguration->SpecialOfferLots[0]->OfferID, 301);
}

TEST_F(PopupShopTest, AResourceShopShowsItsRowsCountersAndRenewal) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("marketShop"));
    Settle();
    // Sold-out lot 3 counts as well: it keeps its row.
    ASSERT_EQ(FindAll<LotUI>().size(), 4u);
    // The video lot comes first, free, with the video icon's look.
    EXPECT_EQ(FindAll<LotUI>()[0]->lot->Id, 4);
    EXPECT_EQ(Row(4)->currentPrice->ProgressText->text, "Free");
    EXPECT_EQ(Row(4)->buttonImage->sprite, Row(4)->greenButtonSprite);
    EXPECT_NE(Row(1)->buttonImage->sprite, Row(1)->greenButtonSprite);
    EXPECT_TRUE(Row(1)->oldPrice->gameObject()->activeSelf());
    // A sold-out lot shows no buy button, only that it is gone.
    EXPECT_FALSE(Row(3)->buyButton->gameObject()->activeSelf());
    EXPECT_TRUE(Row(3)->expiredText->gameObject()->activeSelf());
    // "Money" prices get one counter beside the gems counter.
    std::vector<std::string> counters;
    for (int i = 0; i < shop->indicatorsContent->transform()->childCount(); ++i)
        counters.push_back(shop->indicatorsContent->transform()->GetChild(i)->gameObject()->name);
    // Three of the four lots are priced in Money, but a resource gets a single counter however
    // many lots use it.
    EXPECT_EQ(counters, (std::vector<std::string>{"Premium money", "Money"}));
    // 50 for a renewal with 100 gems: priced, affordable.
    EXPECT_TRUE(shop->refreshPrice->gameObject()->activeSelf());
    EXPECT_TRUE(shop->refreshButton->interactable);
}

TEST_F(PopupShopTest, TheRenewalButtonFollowsThePlayersGemsBothWays) {
    // One gem short of the renewal cost of 50, so the button is off; the 60 set later is enough.
    SetHeld("Premium money", 49);
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("marketShop"));
    Settle();
    EXPECT_FALSE(shop->refreshButton->interactable);
    const engine::Color red = shop->refreshPrice->ProgressText->color;
    SetHeld("Premium money", 60);
    // Redraws the open shop in place. The colour has to change back too, not only the button.
    shop->UpdateShop("marketShop");
    EXPECT_TRUE(shop->refreshButton->interactable);
    EXPECT_NE(shop->refreshPrice->ProgressText->color, red);
}

TEST_F(PopupShopTest, ALotBoughtForResourcesIsFilledFromTheAnswer) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("marketShop"));
    Settle();
    // The answer says 1 of 1 bought, while the row had no limit before. The buy button can
    // therefore disappear only if the row takes its lot from the answer.
    Answer("api/BuyLot", R"({"Success":"true","Lot":)" + Lot(1, kPrice, 1, 1) + R"(,"Shop":)" +
                             Shop("marketShop", "public", Lot(1, kPrice, 1, 1)) + "}");
    // The request is sent directly, without the click, so this checks the request and the handling
    // of its answer only.
    Row(1)->SendBuyRequest();
    Settle();
    auto posted = Posted("api/BuyLot");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["lotID"], 1);
    EXPECT_FALSE(Row(1)->buyButton->gameObject()->activeSelf());
    auto events = services.analytics->EventsNamed("PurchasedShopLot");
    ASSERT_EQ(events.size(), 1u);
    // The event reports the outcome as a bool, not as the text "true" that the server sends.
    EXPECT_EQ(*events[0].parameters.Find("Success")->If<bool>(), true);
}

TEST_F(PopupShopTest, AVideoLotIsBoughtOnlyAfterTheVideoWasWatched) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("marketShop"));
    Settle();
    Answer("api/BuyLot", R"({"Success":"true"})");
    services.ads->SetReady("rewardedVideo", true);
    ASSERT_TRUE(ui.Click(Row(4)->buyButton->gameObject()));
    // The player leaves the video early, so no request may go out. The row stays usable, and the
    // second click starts another video.
    services.ads->EndShow(engine::services::AdShowResult::Skipped);
    Settle();
    EXPECT_TRUE(Posted("api/BuyLot").empty());
    ASSERT_TRUE(ui.Click(Row(4)->buyButton->gameObject()));
    services.ads->EndShow(engine::services::AdShowResult::Finished);
    Settle();
    // Exactly one request in total: the one for the video that was watched to its end.
    EXPECT_EQ(Posted("api/BuyLot").size(), 1u);
}

TEST_F(PopupShopTest, ALotWithoutAnyPriceShowsNeitherPriceNorButton) {
    // Lot 5 has an empty price list. Lot 6 starts with a null entry that must be passed over, so
    // its price is the 70 of the second one; an Old of 0 counts as having no old price.
    SetShops(Shop("marketShop", "public", Lot(5, "[]") + "," + Lot(6, R"([null,{"ResourceType":"Money","Current":70,"Old":0}])")), "");
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("marketShop"));
    Settle();
    EXPECT_FALSE(Row(5)->buyButton->gameObject()->activeSelf());
    EXPECT_FALSE(Row(5)->currentPrice->gameObject()->activeSelf());
    // The entry chosen (the first present) gives the price, and no old price when it has none.
    EXPECT_EQ(Row(6)->currentPrice->ProgressText->text, "70");
    EXPECT_FALSE(Row(6)->oldPrice->gameObject()->activeSelf());
    EXPECT_TRUE(Row(6)->buyButton->gameObject()->activeSelf());
}

TEST_F(PopupShopTest, AListOfUnknownShopsClosesThePopup) {
    auto* shop = OpenOne<PopupShop>("PopupShop");
    ASSERT_TRUE(shop);
    engine::Ref<PopupShop> held(shop);  // gone once it closed
    // Neither name is among the stored shops, so no tab can be built and the popup closes itself.
    shop->PopulateWithShopByList({"nowhere", "neither"}, "");
    Settle();
    EXPECT_TRUE(!held || held->IsClosed());
}

TEST_F(PopupShopTest, AnOfferBoughtFromTheShopCountsDownAndRefetchesAtZero) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    // Three offer popups opened in turn subscribe the shop once.
    for (int i = 0; i < 3; ++i) {
        // The first tile is offer 301. Each round opens its offer popup and closes it again
        // without buying.
        ASSERT_TRUE(ui.Click(FindAll<ShopOfferUI>()[0]->BuyButton->gameObject()));
        Settle();
        if (auto* popup = Find<PopupOfferInfo>()) popup->Close();
        Settle();
    }
    // Taken after the three rounds, so the checks below see only the requests caused by the
    // purchases.
    const size_t fetched = Posted("api/ShowShop").size();
    Kestrune::OfferHooks::OfferIsBought.Invoke(301);
    Settle();
    // From 2 to 1. If each opened popup had added a subscription, the one purchase would be
    // counted three times, here and in the analytics event below.
    EXPECT_EQ(Kestrune::Player::_gameConfiguration->SpecialOfferLots[0]->BuyCount, 1);
    EXPECT_EQ(Posted("api/ShowShop").size(), fetched);
    EXPECT_EQ(services.analytics->EventsNamed("PurchaseOffer_Finish").size(), 1u);

    Kestrune::OfferHooks::OfferIsBought.Invoke(311);
    Settle();
    // Offer 311 had a single purchase left, so it reaches 0 and the shop asks the server again;
    // 301, with one left, did not cause that.
    EXPECT_EQ(Posted("api/ShowShop").size(), fetched + 2);
    // The answer is unchanged and lists both offers, so the refetch brings back both tiles.
    EXPECT_EQ(FindAll<ShopOfferUI>().size(), 2u);
}

TEST_F(PopupShopTest, TheOfferTilesOwnBuyGoesThroughTheBridge) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    Answer("BuySomething.do", R"({"Success":"true"})");
    auto offers = FindAll<ShopOfferUI>();
    offers[0]->OnPurchaseButtonPressed();
    Settle();
    EXPECT_EQ(services.store->buyCalls, std::vector<std::string>{"kestrune.offer.starter"});
    // The store has not delivered yet, so the bridge still holds the offer whose purchase is under
    // way.
    EXPECT_EQ(Kestrune::GameConfiguration::iapManager()->CurrentOfferID, 301);
    EXPECT_EQ(services.analytics->EventsNamed("PurchaseOffer_Start").size(), 1u);
}

TEST_F(PopupShopTest, AGemsTileShowsTheStorePriceAndBuysThroughTheBridge) {
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("Gems"));
    Settle();
    auto tiles = FindAll<ShopLotUI>();
    ASSERT_EQ(tiles.size(), 1u);
    // The answer gives no price for the gems lot, so this text can only come from the store
    // product.
    EXPECT_EQ(tiles[0]->Price->text, "$0.99");
    ASSERT_TRUE(ui.Click(tiles[0]->BuyButton->gameObject()));
    Settle();
    EXPECT_EQ(services.store->buyCalls, std::vector<std::string>{"kestrune.gems.pouch"});
}

TEST_F(PopupShopTest, AGemsLotsBonusCardShowsItsRarityAndOpensItsCardInfo) {
    auto card = std::make_shared<Kestrune::CardType>();
    card->CardTypeId = 42;
    card->Name = {{"EN", "Ragna"}};
    card->Rarity = 6;
    // The lot names its card by id only, so card type 42 must be in the configuration before the
    // popup looks it up.
    Kestrune::Player::_gameConfiguration->cardTypes = {card};
    Answer("api/ShowShop", R"({"Success":"true","Premiums":[)"
                           R"({"PurchaseID":"kestrune.gems.pouch","Name":{"EN":"Pouch"},"ShowedCardTypeID":42},)"
                           R"({"PurchaseID":"kestrune.gems.chest","Name":{"EN":"Chest"}}],"SpecialOffers":[],"Shops":[]})");
    auto* shop = OpenPublic();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(ui.Click("Gems"));
    Settle();
    auto tiles = FindAll<ShopLotUI>();
    // The second lot has no ShowedCardTypeID, so its tile must hide the card slot.
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(tiles[1]->BonusCard->gameObject()->activeSelf());
    ASSERT_TRUE(tiles[0]->BonusCard->gameObject()->activeSelf());
    EXPECT_TRUE(tiles[0]->EffectsList[0]->activeSelf());  // rarity 6: the first effect and the aura
    EXPECT_FALSE(tiles[0]->EffectsList[1]->activeSelf());
    EXPECT_EQ(tiles[0]->Border->material, tiles[0]->Aura);

    ASSERT_TRUE(ui.Click(tiles[0]->BonusCard->gameObject()));
    ASSERT_TRUE(app.RunUntil([&] { return Find<PopupFullCardInfo>() != nullptr; }));
    Settle();
    ASSERT_TRUE(Find<PopupFullCardInfo>()->nameText);
    EXPECT_EQ(Find<PopupFullCardInfo>()->nameText->text, "Ragna");
    ASSERT_TRUE(Find<PopupFullCardInfo>()->_card);
    // The popup must hold the card of the clicked tile, not just show the same name.
    EXPECT_EQ(Find<PopupFullCardInfo>()->_card->CardTypeId(), 42);
}

TEST_F(PopupShopTest, TheVideoWidgetKeepsItsShopWhenAnAnswerHasNone) {
    // The one lot allows 3 purchases, has none used and costs a video, so the widget has something
    // to offer.
    SetShops(Shop("adShop", "ads", Lot(31, R"([{"ResourceType":"Money","Current":0}])", 3, 0, R"(["forAds"])")), "");
    // The widget stands on the scene's canvas by itself, without the shop popup, and has its shop
    // and lot once the scene has settled.
    auto* root = engine::Instantiate(engine::Resources::Load("Shop/RewardedAdIcon"), Scene().canvas->transform());
    auto* widget = root->GetComponent<RewardedAdIcon>();
    Settle();
    ASSERT_TRUE(widget->shop && widget->lot);
    EXPECT_TRUE(widget->button->interactable);
    // Kept to compare after the answer: the widget must still hold this very shop object, not a
    // new or empty one.
    const auto held = widget->shop;
    // The answer shows the lot used up, 3 of 3, but contains no Shop, so there is nothing to
    // replace the widget's shop with.
    Answer("api/BuyLot", R"({"Success":"true","Lot":)" + Lot(31, "[]", 3, 3) + "}");
    widget->SendBuyRequest();
    Settle();
    EXPECT_EQ(widget->shop, held);
    EXPECT_TRUE(widget->lot);  // the stored shop's lot is still open
}

}  // namespace
