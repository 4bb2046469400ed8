// The purchase bridge's whole life: a store purchase stays pending until the game server says
// Success true, waits for the login, is posted again after a refusal, keeps its offer and receipt
// across a restart, and is credited (OfferIsBought) once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/controller/Loader.h"
#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "shop/IapManager.h"
#include "tests/shop/PurchaseFixture.h"

namespace {

using Kestrune::GameConfiguration;
using Kestrune::Shop::IapManager;

// The tests buy this product with offer id 0, as a plain gems lot, and the starter product with
// offer id 301.
const char* kPouch = "kestrune.gems.pouch";
const char* kStarter = "kestrune.offer.starter";

// A receipt as the store hands it over: the order and signature JSON inside the payload text.
std::string Receipt(const std::string& transaction, const std::string& payload = "") {
    // The default payload is JSON in a string in a JSON string, hence the double escaping. After
    // one decoding "t-1" gives {"json":"{\"orderId\":\"t-1\"}","signature":"c2ln"}, and decoding
    // its json field gives {"orderId":"t-1"}. A payload passed in is inserted as it stands, so it
    // must already be escaped; an empty one selects the default.
    const std::string inner = payload.empty()
                                  ? R"({\"json\":\"{\\\"orderId\\\":\\\")" + transaction + R"(\\\"}\",\"signature\":\"c2ln\"})"
                                  : payload;
    return R"({"Store":"GooglePlay","TransactionID":")" + transaction + R"(","Payload":")" + inner + R"("})";
}

class IapManagerTest : public shop_test::ShopTest {
protected:
    // Products are set before the bridge is made and the store completes its start. The listener
    // comes last, so bought holds only credits raised by the test itself.
    void SetUp() override {
        ShopTest::SetUp();
        services.store->SetProduct({kPouch, true, "$0.99", 0.99, "USD"});
        services.store->SetProduct({kStarter, true, "$2.99", 2.99, "USD"});
        // The server accepts by default; a test that needs a refusal changes the answer before it
        // delivers the purchase.
        Answer("BuySomething.do", R"({"Success":"true"})");
        MakeBridge(initialiseStore);
        bought.clear();
        listener = Kestrune::OfferHooks::OfferIsBought.AddListener([this](int id) { bought.push_back(id); });
    }
    // The hook outlives the test object and the lambda holds this, so without the removal a later
    // test's credit would call into a destroyed fixture.
    void TearDown() override { Kestrune::OfferHooks::OfferIsBought.RemoveListener(listener); }

    // Plays a restart of the game. The old bridge is destroyed first because MakeIapManager hands
    // back an existing one; the new one knows only what was saved, while the fake store and the
    // player keep their state.
    void MakeBridge(bool initialise = true) {
        GameConfiguration::_iapManager.reset();
        GameConfiguration::_iapManager = GameConfiguration::MakeIapManager({kPouch, kStarter});
        if (initialise) services.store->CompleteInitialization();
        Settle();
    }
    IapManager& Bridge() { return *GameConfiguration::iapManager(); }
    // Settles after the delivery, so the post and the handling of its answer are over when this
    // returns.
    void Deliver(const std::string& product, const std::string& receipt) {
        services.store->DeliverPurchase(product, receipt);
        Settle();
    }
    bool OverlayShown() { return Find<Orvenna_Main::Scripts::GUI::Loader>() != nullptr; }

    // Read once in SetUp, so a derived fixture has to change it before it calls the base SetUp.
    bool initialiseStore = true;
    std::vector<int> bought;
    engine::ListenerHandle listener;
};

// The store never finishes starting: the fake keeps its state for the whole test.
class IapManagerWithoutStoreTest : public IapManagerTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which makes the bridge and would otherwise complete the
        // store's start.
        initialiseStore = false;
        IapManagerTest::SetUp();
    }
};

TEST_F(IapManagerTest, AGemsLotIsReportedWithItsProductAndCompletedOnlyAfterTheServerConfirms) {
    Answer("BuySomething.do", R"({"Success":"false","Error":"Not yet"})");
    // The arguments are the product, the scene that shows the overlay, the offer id and whether
    // premium currency pays. Nothing is posted yet: the server hears of a store purchase only when
    // the store delivers it.
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    ASSERT_EQ(services.store->buyCalls, std::vector<std::string>{kPouch});
    Deliver(kPouch, Receipt("t-1"));

    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["offerID"], 0);
    EXPECT_EQ(posted[0]["purchaseID"], kPouch);
    const auto& receipt = posted[0]["receipt"].as_object();
    // The bridge unwraps the nested payload, so the server gets the inner order JSON and the
    // signature as two plain fields, while Store and TransactionID come from the outer receipt.
    EXPECT_EQ(receipt.at("Payload"), R"({"orderId":"t-1"})");
    EXPECT_EQ(receipt.at("Signature"), "c2ln");
    EXPECT_EQ(receipt.at("TransactionID"), "t-1");
    EXPECT_EQ(receipt.at("Store"), "GooglePlay");
    // Refused: nothing completed, nothing credited, still pending; the overlay is gone.
    EXPECT_TRUE(services.store->confirmed.empty());
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Bridge().Pending().size(), 1u);
    EXPECT_FALSE(OverlayShown());
    // Revenue is reported at the delivery, with the price and currency of the store product, even
    // though the server refused this post.
    ASSERT_EQ(services.analytics->revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(services.analytics->revenues[0].price, 0.99);
    EXPECT_EQ(services.analytics->revenues[0].currency, "USD");

    // The next login posts it again; this time the server takes it.
    Answer("BuySomething.do", R"({"Success":"true"})");
    // The login event is raised by hand in place of a real login. The bridge listens to it and
    // posts what is still pending.
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    // Posts are counted from the start of the test: the refused one and the repeat.
    EXPECT_EQ(Posted("BuySomething.do").size(), 2u);
    EXPECT_EQ(services.store->confirmed, std::vector<std::string>{kPouch});
    EXPECT_EQ(bought, std::vector<int>{0});
    EXPECT_TRUE(Bridge().Pending().empty());
    // Every confirmed purchase refreshes the player once.
    EXPECT_EQ(Posted("api/GetPlayer").size(), 1u);
}

TEST_F(IapManagerTest, AnAnswerThatDoesNotReadKeepsThePurchasePendingAndFreesTheScreen) {
    // The body is no JSON at all, so there is neither a Success nor an Error to read. The bridge
    // has to treat that as unconfirmed and still take the overlay away.
    Answer("BuySomething.do", "not json");
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    Deliver(kPouch, Receipt("t-u"));
    Settle();
    EXPECT_TRUE(services.store->confirmed.empty());
    EXPECT_FALSE(OverlayShown());
    ASSERT_EQ(Bridge().Pending().size(), 1u);
    // The next login posts it again; an answer without Success confirms nothing either.
    Answer("BuySomething.do", R"({"Error":"no Success"})");
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    // The purchase was sent a second time, yet an answer that only lacks Success leaves it pending
    // just like an unreadable one.
    EXPECT_EQ(Posted("BuySomething.do").size(), 2u);
    EXPECT_EQ(Bridge().Pending().size(), 1u);
    EXPECT_TRUE(bought.empty());
    Answer("BuySomething.do", R"({"Success":"true"})");
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    EXPECT_EQ(Posted("BuySomething.do").size(), 3u);
    EXPECT_TRUE(Bridge().Pending().empty());
    // Three posts, one credit: only the answer with Success true raises the hook.
    EXPECT_EQ(bought, std::vector<int>{0});
    EXPECT_EQ(services.store->confirmed, std::vector<std::string>{kPouch});
}

TEST_F(IapManagerTest, APurchaseDeliveredBeforeTheLoginWaitsForIt) {
    auto& player = Kestrune::Player::Instance();
    // Both the flag and the session id are cleared, as before a first login. The delivery is then
    // only recorded.
    player.isLoggedIn = false;
    player.SessionId.clear();
    Deliver(kPouch, Receipt("t-2"));
    EXPECT_TRUE(Posted("BuySomething.do").empty());
    EXPECT_EQ(Bridge().Pending().size(), 1u);

    player.isLoggedIn = true;
    player.SessionId = "sess-1";
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    // The post carries the session of the login that released it; at the delivery there was none.
    EXPECT_EQ(posted[0]["sessionID"], "sess-1");
    EXPECT_EQ(bought, std::vector<int>{0});
}

// The store does not deliver it again: the bridge's own record is enough to post it.
TEST_F(IapManagerTest, APurchaseLeftUnconfirmedIsPostedOnceAtTheNextLoginWithItsOfferAndReceipt) {
    Answer("BuySomething.do", R"({"Success":"false"})");
    Bridge().StartShopping(kStarter, &Scene(), 301, false);
    Settle();
    Bridge().StartShopping(kPouch, &Scene(), 0, false);  // one purchase at a time
    Settle();
    // The second call, for the pouch, never reached the store, because the starter purchase was
    // still waiting for its delivery.
    EXPECT_EQ(services.store->buyCalls, std::vector<std::string>{kStarter});
    Deliver(kStarter, Receipt("t-3"));
    ASSERT_EQ(Posted("BuySomething.do").size(), 1u);
    // The record is a file in the app's data directory. Its permission bits must equal owner read
    // and write exactly, so a single bit for group or others fails the check.
    const auto pendingFile = app.dataDir() / "purchases" / "pending";
    EXPECT_EQ(std::filesystem::status(pendingFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A new run: the store starts, then the player logs in.
    Answer("BuySomething.do", R"({"Success":"true"})");
    auto& player = Kestrune::Player::Instance();
    player.isLoggedIn = false;
    // The player is logged out while the new bridge starts, so the saved entry is loaded but must
    // not be posted yet.
    MakeBridge();
    // The offer of the purchase in progress does not survive the restart; the offer id 301 comes
    // from the saved entry alone.
    EXPECT_EQ(Bridge().CurrentOfferID, 0);
    ASSERT_EQ(Bridge().Pending().size(), 1u);
    EXPECT_EQ(Bridge().Pending()[0].offerID, 301);
    EXPECT_EQ(Posted("BuySomething.do").size(), 1u);  // not before the login
    player.isLoggedIn = true;
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    // The second login event arrives before the first one's post is answered. It must not send the
    // entry again, so the total is 2: the refused post and one repeat.
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]["offerID"], 301);
    EXPECT_EQ(posted[1]["purchaseID"], kStarter);
    EXPECT_EQ(posted[1]["receipt"].as_object().at("TransactionID"), "t-3");
    EXPECT_EQ(bought, std::vector<int>{301});
    EXPECT_EQ(services.store->confirmed, std::vector<std::string>{kStarter});
    EXPECT_TRUE(Bridge().Pending().empty());
    // The repeat after the restart does not report the revenue a second time.
    EXPECT_EQ(services.analytics->revenues.size(), 1u);
}

// Killed while the store's payment sheet was open; the store delivers the purchase at the next start.
TEST_F(IapManagerTest, APurchaseStartedBeforeARestartGoesToItsOfferWhenTheStoreDeliversIt) {
    // The store hands over only a product and a receipt, neither of which names the offer. The
    // bridge must therefore save offer 301 when the purchase starts, not when it is delivered.
    Bridge().StartShopping(kStarter, &Scene(), 301, false);
    Settle();
    // The player stays logged in this time, so the delivery is posted at once without a login
    // event.
    MakeBridge();
    Deliver(kStarter, Receipt("t-9"));
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["offerID"], 301);
    EXPECT_EQ(bought, std::vector<int>{301});
    EXPECT_TRUE(Bridge().Pending().empty());
}

// An entry left from an earlier run must not take another product's purchase, whatever its id.
TEST_F(IapManagerTest, AStaleEntryDoesNotTakeAnotherProductsPurchaseWithTheSameTransactionId) {
    Answer("BuySomething.do", R"({"Success":"false"})");
    Bridge().StartShopping(kStarter, &Scene(), 301, false);
    Settle();
    Deliver(kStarter, Receipt("sandbox-1"));
    // Logged out across the restart, so the starter entry is still pending when the pouch is
    // bought. The flag is set back without raising the login event.
    Kestrune::Player::Instance().isLoggedIn = false;
    MakeBridge();
    Answer("BuySomething.do", R"({"Success":"true"})");
    Kestrune::Player::Instance().isLoggedIn = true;
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    // Same transaction id as the starter's receipt, but another product: matching by the id alone
    // would mix up the two purchases.
    Deliver(kPouch, Receipt("sandbox-1"));
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 3u);
    std::vector<std::pair<int, std::string>> sent;
    // Entry 0 is the refused first post and is skipped. The other two are sorted because the order
    // in which the bridge sends them is not part of the rule; what counts is that each product
    // went out with its own offer.
    for (size_t i = 1; i < posted.size(); ++i)
        sent.emplace_back(int(posted[i]["offerID"].as_int64()), std::string(posted[i]["purchaseID"].as_string()));
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{0, kPouch}, {301, kStarter}}));
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought, (std::vector<int>{0, 301}));
    EXPECT_TRUE(Bridge().Pending().empty());
    // The pouch is completed in the store as well, so the store would not hand it over again.
    EXPECT_FALSE(services.store->IsPending(kPouch));
}

TEST_F(IapManagerTest, APurchaseRefusedAsCreditedBeforeIsCompletedWithoutCreditingAgain) {
    // Success is false as in a plain refusal, but the answer carries an ErrorCode. The bridge then
    // confirms the purchase to the store and drops its entry, without raising the hook, since the
    // player has the goods already.
    Answer("BuySomething.do",
           R"({"Success":"false","Error":"This purchase has already been credited.","ErrorCode":"ALREADY_CREDITED"})");
    Bridge().StartShopping(kStarter, &Scene(), 301, false);
    Settle();
    Deliver(kStarter, Receipt("t-7"));
    EXPECT_EQ(Posted("BuySomething.do").size(), 1u);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(services.store->confirmed, std::vector<std::string>{kStarter});
    EXPECT_FALSE(services.store->IsPending(kStarter));
    EXPECT_TRUE(Bridge().Pending().empty());
    EXPECT_FALSE(OverlayShown());
    // A further login finds nothing pending, so the number of posts stays at 1.
    Kestrune::IOManager::Instance().LoginHandler()->isLoginDone.Invoke(true);
    Settle();
    EXPECT_EQ(Posted("BuySomething.do").size(), 1u);
}

TEST_F(IapManagerTest, AReceiptWhosePayloadIsNotJsonIsSentWithEmptyFieldsAndStaysPending) {
    Answer("BuySomething.do", R"({"Success":"false","Error":"The receipt cannot be verified."})");
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    // The outer receipt still reads, only its payload does not. So the transaction id is sent,
    // while Payload and Signature are present but empty.
    Deliver(kPouch, Receipt("t-4", "not json"));
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    const auto& receipt = posted[0]["receipt"].as_object();
    EXPECT_EQ(receipt.at("Payload"), "");
    EXPECT_EQ(receipt.at("Signature"), "");
    EXPECT_EQ(receipt.at("TransactionID"), "t-4");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Bridge().Pending().size(), 1u);
    // A pending entry does not keep the bridge busy: the player can buy something else while this
    // one waits.
    EXPECT_FALSE(Bridge().IsBusy());
}

TEST_F(IapManagerTest, AReceiptDecodesWithWhatIsThere) {
    // The second case shows that the json field is taken as text and not parsed further, so "x"
    // passes, and that a missing signature stays empty. The last two, no JSON at all and a payload
    // that is a number, must give empty fields and not throw.
    struct Case {
        std::string text;
        std::string payload, signature, transaction;
    } cases[] = {
        {Receipt("t-5"), R"({"orderId":"t-5"})", "c2ln", "t-5"},
        {R"({"Store":"S","TransactionID":"t-6","Payload":"{\"json\":\"x\"}"})", "x", "", "t-6"},
        {"not json at all", "", "", ""},
        {R"({"Store":"S","Payload":42})", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto r = IapManager::DecodeReceipt(c.text);
        EXPECT_EQ(r.Payload, c.payload) << c.text;
        EXPECT_EQ(r.Signature, c.signature) << c.text;
        EXPECT_EQ(r.TransactionID, c.transaction) << c.text;
    }
}

TEST_F(IapManagerTest, APremiumOfferGoesStraightToTheServerWithoutReceiptOrProduct) {
    Answer("BuySomething.do", R"({"Success":"false","Error":"Not enough gems."})");
    Bridge().StartShopping("", &Scene(), 311, true);
    // The overlay has to be caught before Settle, because the answer removes it.
    EXPECT_TRUE(app.RunUntil([&] { return OverlayShown(); }));
    Settle();
    auto posted = Posted("BuySomething.do");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["offerID"], 311);
    EXPECT_EQ(posted[0]["purchaseID"], "");
    // The receipt is a JSON null, not an object with empty fields, when premium currency pays.
    EXPECT_TRUE(posted[0]["receipt"].is_null());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(services.store->buyCalls.empty());

    Answer("BuySomething.do", R"({"Success":"true"})");
    // The same offer can be tried again right after the refusal, which shows that the refusal left
    // the bridge free.
    Bridge().StartShopping("", &Scene(), 311, true);
    Settle();
    EXPECT_EQ(bought, std::vector<int>{311});
}

TEST_F(IapManagerTest, AFailedStorePurchaseRemovesTheOverlayAndAllowsTheNext) {
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    // The failure comes from the store, so there is no receipt, and nothing may be posted to the
    // server.
    services.store->FailPurchase(kPouch, engine::services::PurchaseFailureReason::UserCancelled);
    Settle();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Bridge().IsBusy());
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    // The list also holds the first attempt, so 2 means that the second one reached the store,
    // within the call itself.
    EXPECT_EQ(services.store->buyCalls.size(), 2u);
    EXPECT_TRUE(Posted("BuySomething.do").empty());
}

TEST_F(IapManagerWithoutStoreTest, AProductPurchaseSaysSoAndStartsNothing) {
    Bridge().StartShopping(kPouch, &Scene(), 0, false);
    Settle();
    EXPECT_TRUE(services.store->buyCalls.empty());
    const auto texts = ui.VisibleTexts();
    // The text is compared exactly, including the two spaces at its end.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "CONTROLLER IS NULL !  "), texts.end());
}

TEST_F(IapManagerTest, AReloadKeepsTheOneBridgeAndItsListeners) {
    IapManager* first = GameConfiguration::iapManager();
    // Unlike MakeBridge this does not reset the old bridge first. MakeIapManager returns the
    // existing object and gives it the new list of three products.
    GameConfiguration::_iapManager = GameConfiguration::MakeIapManager({kPouch, kStarter, "kestrune.sub.monthly"});
    EXPECT_EQ(GameConfiguration::iapManager(), first);
    EXPECT_EQ(first->ProductIds().size(), 3u);
    Answer("BuySomething.do", R"({"Success":"true"})");
    // Had the reload made the bridge subscribe a second time, the one purchase would be followed
    // by two player refreshes.
    Bridge().StartShopping("", &Scene(), 311, true);
    Settle();
    EXPECT_EQ(bought, std::vector<int>{311});
    EXPECT_EQ(Posted("api/GetPlayer").size(), 1u);  // the bridge's own refresh, not doubled
}

TEST(IapManagerTexts, EachFailureReasonHasItsText) {
    // 9 stands for a value outside the known reasons: it falls back to the same text as 7.
    const std::pair<int, const char*> cases[] = {
        {0, "Purchasing is not available."}, {1, "Existing purchase pending."}, {2, "Product is not available."},
        {3, "Invalid signature."},           {4, "User cancelled."},            {5, "Payment was declined."},
        {6, "Duplicate transaction."},       {7, "Unknown error."},             {9, "Unknown error."},
    };
    for (const auto& [reason, text] : cases) EXPECT_EQ(IapManager::GetPurchaseFailureReasonString(reason), text);
}

}  // namespace
