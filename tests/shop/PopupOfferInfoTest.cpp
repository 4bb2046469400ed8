// The offer popup: tiers above the shown level, one buy handler however often it is filled,
// closing on the shown offer's purchase, and paging through the login offers.
#include <gtest/gtest.h>

#include "core/art/GraphicCollection.h"
#include "core/bundles/AssetBundleManifest.h"
#include "core/bundles/BundleFormat.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/crypto/Md5.h"
#include "model/shop/LoginOfferRuntime.h"
#include "shop/PopupOfferInfo.h"
#include "tests/shop/PurchaseFixture.h"

namespace {

using Kestrune::Shop::RuntimeOfferLot;

// The result of the read is used unchecked, so the text must be a valid offer.
std::shared_ptr<RuntimeOfferLot> Offer(const std::string& json) {
    auto data = Kestrune::IOManager::LoadJSONString<ShopLotData>(json);
    return std::make_shared<RuntimeOfferLot>(*data);
}
// The list of tiers includes the shown offer itself, 301 at level 1, so three entries give two
// rows.
const std::string kTiered = R"({"OfferID":301,"PurchaseID":"kestrune.offer.starter","TagLevel":1,
    "Content":[{"Type":"Money","Amount":{"baseValue":5}}],
    "TagList":[{"OfferID":301,"TagLevel":1},{"OfferID":302,"TagLevel":2},{"OfferID":303,"TagLevel":3}]})";

class PopupOfferInfoTest : public shop_test::ShopTest {
protected:
    // The popup is opened empty; each test fills it with its own offer. The server accepts
    // purchases by default.
    void SetUp() override {
        ShopTest::SetUp();
        Answer("BuySomething.do", R"({"Success":"true"})");
        Kestrune::GameConfiguration::_iapManager = Kestrune::GameConfiguration::MakeIapManager({"kestrune.offer.starter"});
        popup = OpenOne<PopupOfferInfo>("PopupOfferInfo");
        ASSERT_TRUE(popup);
    }
    // Counts the objects under the content node. The tests run one step between filling the popup
    // and counting.
    int TierRows() { return popup->content->transform()->childCount(); }
    PopupOfferInfo* popup = nullptr;
};

TEST_F(PopupOfferInfoTest, OnlyTiersAboveTheShownLevelGetRowsAndTheHeadingStays) {
    auto offer = Offer(kTiered);
    popup->PopulateWithInfo(offer);
    app.Step();
    // Levels 2 and 3 lie above the shown level 1; level 1 itself gets no row.
    EXPECT_EQ(TierRows(), 2);
    popup->PopulateWithInfo(offer->LinkedLots[2]);  // level 3: no tiers of its own
    app.Step();
    EXPECT_EQ(TierRows(), 0);
    EXPECT_FALSE(popup->offerLevelsText->activeSelf());
    // Both tiers lie below level 3, so there is no row, yet the heading shows. It depends on the
    // offer having a tier list, not on the number of rows: the lot before had no list and its
    // heading was hidden.
    popup->PopulateWithInfo(Offer(R"({"OfferID":9,"TagLevel":3,"TagList":[{"TagLevel":1},{"TagLevel":2}]})"));
    app.Step();
    EXPECT_EQ(TierRows(), 0);
    EXPECT_TRUE(popup->offerLevelsText->activeSelf());
}

TEST_F(PopupOfferInfoTest, FilledTwiceItBuysOnceThroughTheBridgeAndClosesOnThatPurchase) {
    auto premium = Offer(R"({"OfferID":311,"PriceInPremium":40})");
    // The store offer goes in first and the premium one replaces it. If the first fill left its
    // handler on the button, the click below would also call the store or post twice.
    popup->PopulateWithInfo(Offer(kTiered));
    popup->PopulateWithInfo(premium);
    app.Step();
    // No product: the premium price shows, and the purchase goes with premium currency.
    EXPECT_FALSE(popup->Price->gameObject()->activeSelf());
    EXPECT_EQ(popup->PriceInGems->text, "40");
    engine::Ref<PopupOfferInfo> held(popup);  // the popup may be gone once it closed
    ASSERT_TRUE(ui.Click(popup->BuyButton->gameObject()));
    Settle();
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["offerID"], 311);
    EXPECT_TRUE(posted[0]["receipt"].is_null());
    EXPECT_TRUE(services.store->buyCalls.empty());
    // The reference is tested first, so IsClosed is not called on a popup that is already
    // destroyed.
    EXPECT_TRUE(!held || held->IsClosed());
}

TEST_F(PopupOfferInfoTest, AnotherOffersPurchaseOrAnInfiniteOfferLeavesItOpen) {
    popup->PopulateWithInfo(Offer(R"({"OfferID":311,"PriceInPremium":40,"IsInfinite":true})"));
    // The click buys 311 itself and the server accepts, which would close an ordinary offer;
    // IsInfinite keeps the popup open. The hook is then raised for 999, an offer that is not
    // shown.
    ASSERT_TRUE(ui.Click(popup->BuyButton->gameObject()));
    Settle();
    Kestrune::OfferHooks::OfferIsBought.Invoke(999);
    Settle();
    EXPECT_FALSE(popup->IsClosed());
}

TEST_F(PopupOfferInfoTest, ThePictureComesFromTheOffersBundleAndFadesToWhite) {
    using Kestrune::BundleFormat::AssetKind;
    const std::string bytes = Kestrune::BundleFormat::Encode({{AssetKind::Sprite, "pack_red", "64 64"}});
    auto* graphics = Kestrune::GameController::Instance().graphics();
    // A manifest line is the MD5 of the bundle's bytes, a space and its path. The offer names only
    // "pack_red"; the manifest leads to "offers/pack_red", which is appended to the bundle
    // address.
    graphics->Manifest = Kestrune::AssetBundleManifest::Parse(engine::crypto::Md5Hex(bytes) + " offers/pack_red\n");
    graphics->RuntimeBundlesAddress = server.baseUrl() + "/bundles/";
    engine::testing::TestResponse bundle;
    bundle.body = bytes;
    bundle.contentType = "application/octet-stream";
    server.On("/bundles/offers/pack_red", bundle);

    popup->PopulateWithInfo(Offer(R"({"OfferID":9,"GraphicPart":"pack_red","PriceInPremium":5})"));
    ASSERT_TRUE(app.RunUntilLoopback([&] { return popup->Picture->sprite && popup->Picture->sprite->name == "pack_red"; }));
    // Checked right when the sprite appears, before time moves on, because the fade ends within
    // the 0.8 advanced below.
    EXPECT_LT(popup->Picture->color.a, 1.0f) << "fading in";
    app.Advance(0.8);
    EXPECT_EQ(popup->Picture->color, engine::Color::white());
}

TEST_F(PopupOfferInfoTest, LoginOffersPageWithBackAndForwardAndBecomeRead) {
    // This is the player's own list, and the popup pages through it, so the offers must be added
    // before it is filled.
    auto& offers = Kestrune::Player::Instance().AvailableLoginOffers;
    for (int id : {1, 2, 3}) {
        LoginOfferData data;
        data.Id = id;
        data.Name = {{"EN", "Login " + std::to_string(id)}};
        // The comma makes both assignments one statement under the if. Logins 1 and 3 get offers
        // 401 and 403, and login 2 has none.
        if (id != 2) data.Offer = std::make_shared<ShopLotData>(), data.Offer->OfferID = 400 + id;
        offers.push_back(std::make_shared<Kestrune::LoginOfferRuntime>(data));
    }
    popup->PopulateWithLoginOffer(offers[0]);
    app.Step();
    // Only the direction that leads to another offer has a button: no back on the first, no
    // forward on the last.
    EXPECT_FALSE(popup->backButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->forwardButton->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(popup->forwardButton->gameObject()));
    EXPECT_EQ(popup->Name->text, "Login 2");
    EXPECT_FALSE(popup->BuyButton->gameObject()->activeSelf());  // no offer: nothing to buy
    ASSERT_TRUE(ui.Click(popup->forwardButton->gameObject()));
    EXPECT_TRUE(popup->backButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->forwardButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->BuyButton->gameObject()->activeSelf());
    // By now all three have been shown once, and being shown is what marks an offer as read.
    for (const auto& o : offers) EXPECT_TRUE(o->isReaded);
}

}  // namespace
