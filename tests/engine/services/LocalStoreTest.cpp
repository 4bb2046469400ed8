/*
 * Drives the sandbox store and the rewarded ads frame by frame: a call only starts something, and
 * the listeners hear the result during a later app.Step(). Purchases are kept in
 * services/store.json, so a new LocalStore over the same folder plays another run of the app. A
 * purchase stays pending from Buy until ConfirmPendingPurchase, and until then it blocks its
 * product and is delivered again after each initialisation. Tests that watch purchases therefore
 * attach their listeners first, then initialise, step, buy and step again.
 */
#include "engine/services/LocalStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/json/Dictionary.h"
#include "engine/services/LocalRewardedAds.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;

// Records what a store reports, in order of arrival. The listeners hold this object's address, so
// it must stay where it was built and be alive whenever a frame can raise one of the store's
// events.
struct Outcomes {
    std::vector<StorePurchase> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;

    explicit Outcomes(IStore& store) {
        store.Purchased.AddListener([this](const StorePurchase& p) { purchases.push_back(p); });
        store.PurchaseFailed.AddListener(
            [this](const std::string& id, PurchaseFailureReason r) { failures.emplace_back(id, r); });
    }
};

// Every call opens the same directory, so stores built from separate calls share what is on disk.
engine::DataFolder Books(TestApp& app) { return engine::DataFolder(app.dataDir()); }

// Gives an empty string when the receipt cannot be decoded or has no TransactionID of type string,
// so a bad receipt shows up as a failed expectation and not as a null dereference.
std::string TransactionOf(const StorePurchase& purchase) {
    auto receipt = engine::json::DecodeDictionary(purchase.receipt);
    const auto* id = receipt ? receipt->Find("TransactionID") : nullptr;
    return id && id->If<std::string>() ? *id->If<std::string>() : "";
}

// An absent key, or a value that is not a string, reads as "<missing>", which keeps it apart from
// a text that is present but empty.
std::string Text(const engine::json::OrderedMap<engine::json::Value>& object, const char* key) {
    const auto* value = object.Find(key);
    const auto* text = value ? value->If<std::string>() : nullptr;
    return text ? *text : "<missing>";
}

TEST(LocalStoreTest, InitialisesAndSellsOnALaterFrameWithAReadableReceipt) {
    TestApp app;
    LocalStore store(Books(app));
    Outcomes outcomes(store);
    int initialized = 0;
    store.Initialized.AddListener([&] { ++initialized; });

    store.Initialize({"gems_1", "offer_2"});
    EXPECT_FALSE(store.IsInitialized());
    // Products can be looked up only once initialisation has completed, which takes a frame.
    EXPECT_EQ(store.FindProduct("gems_1"), nullptr);
    app.Step();
    ASSERT_EQ(initialized, 1);
    const StoreProduct* product = store.FindProduct("offer_2");
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->hasData);
    EXPECT_EQ(product->localizedPriceString, "$0.99");
    EXPECT_DOUBLE_EQ(product->localizedPrice, 0.99);
    EXPECT_EQ(product->isoCurrencyCode, "USD");
    EXPECT_EQ(store.FindProduct("unknown"), nullptr);

    store.Buy("offer_2");
    // Buy must not call the listeners from inside itself; the purchase arrives with the next
    // frame.
    EXPECT_TRUE(outcomes.purchases.empty());
    app.Step();
    ASSERT_EQ(outcomes.purchases.size(), 1u);
    EXPECT_TRUE(outcomes.failures.empty());
    EXPECT_EQ(outcomes.purchases[0].productId, "offer_2");

    // The receipt is read the way the purchase bridge reads it: Store, then Payload's json and signature.
    auto receipt = engine::json::DecodeDictionary(outcomes.purchases[0].receipt);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(Text(*receipt, "Store"), "LocalSandbox");
    // Payload is a string that itself holds JSON, and its json field is again such a string.
    // Reaching the product id takes three decodes, each asserted before its result is
    // dereferenced.
    auto payload = engine::json::DecodeDictionary(Text(*receipt, "Payload"));
    ASSERT_TRUE(payload);
    EXPECT_EQ(Text(*payload, "signature"), "");
    auto order = engine::json::DecodeDictionary(Text(*payload, "json"));
    ASSERT_TRUE(order);
    EXPECT_EQ(Text(*order, "productId"), "offer_2");
}

TEST(LocalStoreTest, PendingPurchaseBlocksTheProductUntilConfirmed) {
    TestApp app;
    LocalStore store(Books(app));
    Outcomes outcomes(store);
    store.Initialize({"gems_1"});
    app.Step();

    store.Buy("gems_1");
    store.Buy("gems_1");  // while the first is still on its way
    app.Step();
    store.Buy("gems_1");  // delivered, not confirmed
    app.Step();
    // Three Buy calls have given one purchase and two refusals. The product counts as pending from
    // the moment it is bought, before delivery, and stays so after delivery.
    ASSERT_EQ(outcomes.purchases.size(), 1u);
    ASSERT_EQ(outcomes.failures.size(), 2u);
    EXPECT_EQ(outcomes.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);
    EXPECT_EQ(outcomes.failures[1].second, PurchaseFailureReason::ExistingPurchasePending);

    EXPECT_TRUE(store.ConfirmPendingPurchase("gems_1"));
    // The first call used up the pending entry, so there is nothing left to confirm.
    EXPECT_FALSE(store.ConfirmPendingPurchase("gems_1"));
    // Confirming frees the product, so the same one can be sold again.
    store.Buy("gems_1");
    app.Step();
    EXPECT_EQ(outcomes.purchases.size(), 2u);
}

// Two stores on one data folder stand for two runs of the app.
TEST(LocalStoreTest, TransactionIdsNeverRepeatAcrossRunsOrDataFolders) {
    TestApp app;
    // Lives outside the loop so that ids from both runs are compared with each other.
    std::set<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        LocalStore store(Books(app));
        Outcomes outcomes(store);
        store.Initialize({"gems_1", "gems_2"});
        app.Step();
        for (const char* product : {"gems_1", "gems_2"}) {
            store.Buy(product);
            app.Step();
            // Without this the second run would be given the first run's purchases again, with the
            // same ids, and its own Buy calls would be refused.
            ASSERT_TRUE(store.ConfirmPendingPurchase(product));
        }
        ASSERT_EQ(outcomes.purchases.size(), 2u);
        // insert().second is false when the id is already in the set, so a repeat fails here.
        for (const auto& p : outcomes.purchases) EXPECT_TRUE(ids.insert(TransactionOf(p)).second) << TransactionOf(p);
    }
    // A fresh data folder (a new install) does not count from the same place.
    LocalStore store(engine::DataFolder(app.dataDir() / "other-install"));
    Outcomes outcomes(store);
    store.Initialize({"gems_1"});
    app.Step();
    store.Buy("gems_1");
    app.Step();
    ASSERT_EQ(outcomes.purchases.size(), 1u);
    // The set already holds four ids, two products in each of two runs. An id made only from a
    // counter kept in the folder would start over here and collide.
    EXPECT_TRUE(ids.insert(TransactionOf(outcomes.purchases[0])).second);

    const auto books = std::filesystem::status(app.dataDir() / "services" / "store.json").permissions();
    // The mask leaves only the read, write and execute bits, which must come to 0600: the owner
    // reads and writes, nobody else has access.
    EXPECT_EQ(books & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LocalStoreTest, AnUnfinishedPurchaseComesAgainWithItsReceiptAtEveryStartUntilConfirmed) {
    TestApp app;
    // Declared outside the runs so that the receipt of the first redelivery can be compared with
    // the one from the next run.
    StorePurchase first;
    {
        LocalStore store(Books(app));
        Outcomes outcomes(store);
        store.Initialize({"gems_1", "gems_2"});
        app.Step();
        store.Buy("gems_1");
        store.Buy("gems_2");  // the app ends before this one is delivered: it is paid all the same
        // (gone before the frame: nothing reaches the listeners)
    }
    for (int run = 0; run < 2; ++run) {
        LocalStore store(Books(app));
        Outcomes outcomes(store);
        store.Initialize({"gems_1", "gems_2"});
        app.Step();
        // No frame ran after the two Buy calls, yet both purchases come back, so Buy itself must
        // have recorded them on disk.
        ASSERT_EQ(outcomes.purchases.size(), 2u) << "run " << run;
        if (run == 0) first = outcomes.purchases[0];
        // In run 0 this compares the receipt with itself; run 1 makes the real check, that a
        // redelivery reuses the stored receipt.
        EXPECT_EQ(outcomes.purchases[0].receipt, first.receipt);  // the same transaction, the same receipt
        // A redelivered purchase blocks its product just as a fresh one does.
        store.Buy("gems_1");
        app.Step();
        ASSERT_EQ(outcomes.failures.size(), 1u);
        EXPECT_EQ(outcomes.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);
    }
    EXPECT_EQ(first.productId, "gems_1");
    EXPECT_FALSE(TransactionOf(first).empty());
    {
        LocalStore store(Books(app));
        store.Initialize({"gems_1", "gems_2"});
        app.Step();
        // Confirmation goes by product id and needs no listener to have taken the delivery.
        EXPECT_TRUE(store.ConfirmPendingPurchase("gems_1"));
        EXPECT_TRUE(store.ConfirmPendingPurchase("gems_2"));
    }
    LocalStore store(Books(app));
    Outcomes outcomes(store);
    store.Initialize({"gems_1", "gems_2"});
    app.Step();
    // The confirmations were made on an earlier store object, so an empty result shows that they
    // reached the file.
    EXPECT_TRUE(outcomes.purchases.empty());
}

TEST(LocalStoreTest, UnreadableBooksStartAfreshWithNewIds) {
    TestApp app;
    ASSERT_TRUE(Books(app).WriteText("services/store.json", "{not json"));
    LocalStore store(Books(app));
    Outcomes outcomes(store);
    store.Initialize({"gems_1"});
    app.Step();
    EXPECT_TRUE(outcomes.purchases.empty());
    store.Buy("gems_1");
    app.Step();
    ASSERT_EQ(outcomes.purchases.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, which makes it a prefix
    // test.
    EXPECT_EQ(TransactionOf(outcomes.purchases[0]).rfind("sandbox-", 0), 0u);
}

TEST(LocalStoreTest, FailuresArriveLaterWithTheirReason) {
    struct Case {
        const char* name;
        bool initialise;
        std::string product;
        PurchaseFailureReason reason;
    };
    const Case cases[] = {
        {"before initialisation", false, "gems_1", PurchaseFailureReason::PurchasingUnavailable},
        {"unknown product", true, "gems_9", PurchaseFailureReason::ProductUnavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own app and store, so no outcome of one can be counted in the next.
        TestApp app;
        LocalStore store(Books(app));
        Outcomes outcomes(store);
        if (c.initialise) {
            store.Initialize({"gems_1"});
            app.Step();
        }
        store.Buy(c.product);
        // Even a refusal that could be decided at once waits for a frame, so callers see the same
        // order of events for success and failure.
        EXPECT_TRUE(outcomes.failures.empty());
        app.Step();
        ASSERT_EQ(outcomes.failures.size(), 1u);
        EXPECT_EQ(outcomes.failures[0].first, c.product);
        EXPECT_EQ(outcomes.failures[0].second, c.reason);
        EXPECT_TRUE(outcomes.purchases.empty());
    }
}

TEST(LocalStoreTest, InitialisingWithoutProductsFails) {
    TestApp app;
    LocalStore store(Books(app));
    std::vector<StoreInitFailureReason> failures;
    store.InitializeFailed.AddListener([&](StoreInitFailureReason r) { failures.push_back(r); });
    // An empty product list ends in the failure event, and the store stays uninitialised.
    store.Initialize({});
    app.Step();
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(failures, std::vector{StoreInitFailureReason::NoProductsAvailable});
}

TEST(LocalStoreTest, FailureReasonsAreNamedByTheirNumber) {
    // Building the reasons from raw numbers pins their numeric values as well as their names:
    // reordering the enumerators would break this test.
    EXPECT_STREQ(PurchaseFailureReasonName(PurchaseFailureReason(0)), "PurchasingUnavailable");
    EXPECT_STREQ(PurchaseFailureReasonName(PurchaseFailureReason(4)), "UserCancelled");
    EXPECT_STREQ(PurchaseFailureReasonName(PurchaseFailureReason(6)), "DuplicateTransaction");
    EXPECT_STREQ(PurchaseFailureReasonName(PurchaseFailureReason(9)), "Unknown");
}

TEST(LocalRewardedAdsTest, ReadyAfterInitialisationAndEveryShowFinishesLater) {
    TestApp app;
    LocalRewardedAds ads;
    std::vector<AdShowResult> results;
    // Showing before initialisation is allowed. The callback still runs, on a later frame, with
    // Failed.
    ads.Show("rewardedVideo", [&](AdShowResult r) { results.push_back(r); });
    ads.Initialize("1234567", true);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    app.Step();
    EXPECT_TRUE(ads.IsSupported());
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    // Asked after the first frame, so its result is still outstanding at the next check and comes
    // with the second frame.
    ads.Show("rewardedVideo", [&](AdShowResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector{AdShowResult::Failed});  // the show asked before initialisation
    app.Step();
    EXPECT_EQ(results, (std::vector{AdShowResult::Failed, AdShowResult::Finished}));
}

}  // namespace
