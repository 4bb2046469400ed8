/*
 * Checks that the fake services answer when a test tells them to, and that the answer reaches the
 * game's callback on the following frame rather than inside the answering call. A table holds one
 * case per kind of request, each with a function that makes the call and one that answers it, and
 * a single test drives them all through the same sequence of steps. Two further tests cover
 * installing the fakes into the registry and destroying a service while an answer is still
 * waiting.
 */
#include "engine/services/FakeServices.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/services/LocalStore.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;

// Each case makes the game's call, then the test's answer; the callback must wait for a frame.
struct DeliveryCase {
    const char* name;
    // Makes the request and hooks up a callback that adds 1 to calls when it receives the right
    // data. The counter is taken by reference, so it has to outlive the frames that follow.
    std::function<void(FakeServices&, int& calls)> call;
    // Returns true if there was something to answer and the visible state had not changed by the
    // time the answering call returned.
    std::function<bool(FakeServices&)> answer;
};

const DeliveryCase kCases[] = {
    {"store initialisation",
     [](FakeServices& f, int& calls) {
         // The state must already be set when the listener runs. A listener called too early adds
         // 100, which differs from a listener not called at all, which leaves 0.
         f.store->Initialized.AddListener([&] { calls += f.store->IsInitialized() ? 1 : 100; });
         f.store->Initialize({"gems_1"});
     },
     [](FakeServices& f) {
         f.store->CompleteInitialization();
         // Still uninitialised here, because the change of state waits for the frame together with
         // the event.
         return !f.store->IsInitialized();
     }},
    {"store purchase",
     [](FakeServices& f, int& calls) {
         f.store->Purchased.AddListener([&](const StorePurchase& p) { calls += p.productId == "gems_1" ? 1 : 100; });
         f.store->Buy("gems_1");
     },
     [](FakeServices& f) {
         f.store->DeliverPurchase("gems_1", "{}");
         // The purchase becomes pending on delivery to the game, not at the moment the test
         // supplies it.
         return !f.store->IsPending("gems_1");
     }},
    {"store failure",
     [](FakeServices& f, int& calls) {
         // Adds the result of the comparison, so a wrong reason adds 0 and the final count of 1 is
         // not reached.
         f.store->PurchaseFailed.AddListener(
             [&](const std::string&, PurchaseFailureReason r) { calls += r == PurchaseFailureReason::UserCancelled; });
         f.store->Buy("gems_1");
     },
     [](FakeServices& f) {
         f.store->FailPurchase("gems_1", PurchaseFailureReason::UserCancelled);
         // There is no state to look at here; the case rests on when the callback comes and which
         // reason it carries.
         return true;
     }},
    {"rewarded video",
     [](FakeServices& f, int& calls) {
         f.ads->Show("rewardedVideo", [&](AdShowResult r) { calls += r == AdShowResult::Skipped; });
     },
     [](FakeServices& f) { return f.ads->EndShow(AdShowResult::Skipped); }},
    {"social initialisation",
     [](FakeServices& f, int& calls) { f.socialLogin->Initialize([&] { calls += f.socialLogin->IsInitialized(); }); },
     [](FakeServices& f) { return f.socialLogin->EndInitialization(true) && !f.socialLogin->IsInitialized(); }},
    {"social log-in",
     [](FakeServices& f, int& calls) {
         f.socialLogin->LogIn({"public_profile", "email"},
                              [&](const SocialLoginResult& r) { calls += r.success && f.socialLogin->IsLoggedIn(); });
     },
     [](FakeServices& f) { return f.socialLogin->EndLogIn({true, false, ""}) && !f.socialLogin->IsLoggedIn(); }},
    {"social profile",
     [](FakeServices& f, int& calls) {
         f.socialLogin->RequestProfile("/me?fields=id,name,email",
                                       [&](const SocialProfileResult& r) { calls += r.json == "{\"id\":\"7\"}"; });
     },
     [](FakeServices& f) { return f.socialLogin->AnswerProfile({true, "{\"id\":\"7\"}", ""}); }},
    {"offer tuning",
     [](FakeServices& f, int& calls) {
         f.offerTuning->Ask({{"looseBooster", {{"11", {}}, {"12", {}}}, [&](const TuningAnswer& a) {
                                  calls += a.value == "12" && a.questionName == "looseBooster";
                              }}});
     },
     [](FakeServices& f) { return !f.offerTuning->Answer("levelUpBooster", "12") && f.offerTuning->Answer("looseBooster", "12"); }},
    {"web translation",
     [](FakeServices& f, int& calls) {
         f.webTranslation->Translate("hallo", "", "EN", [&](const std::string& t, const std::string& e) {
             // Success is the translated text together with an empty error.
             calls += t == "hello" && e.empty();
         });
     },
     [](FakeServices& f) { return f.webTranslation->Answer("hello"); }},
};

TEST(FakeServicesTest, AnswersReachTheCallerOnTheNextFrameOnly) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new app and new fakes for each case, so no listener or waiting answer is carried into
        // the next.
        TestApp app;
        FakeServices fakes;
        int calls = 0;
        c.call(fakes, calls);
        // A frame passes with no answer given, which shows that the fake does not reply on its
        // own.
        app.Step();
        EXPECT_EQ(calls, 0) << "answered before the test said so";
        EXPECT_TRUE(c.answer(fakes)) << "the answer changed state inside the call, or had nothing to answer";
        EXPECT_EQ(calls, 0) << "called back inside the answering call";
        app.Step();
        EXPECT_EQ(calls, 1);
        // One more frame after delivery, to catch an answer left in the queue and sent twice.
        app.Step();
        EXPECT_EQ(calls, 1) << "called back more than once";
    }
}

TEST(FakeServicesTest, InstallPutsEveryFakeIntoTheRegistry) {
    TestApp app;
    FakeServices fakes;
    auto& services = Services::Current();
    fakes.Install(services);
    // Compares addresses, so a copy or another implementation behind the same interface would not
    // pass.
    EXPECT_EQ(&services.Store(), fakes.store.get());
    EXPECT_EQ(&services.Ads(), fakes.ads.get());
    EXPECT_EQ(&services.Analytics(), fakes.analytics.get());
    EXPECT_EQ(&services.SocialLogin(), fakes.socialLogin.get());
    EXPECT_EQ(&services.OfferTuning(), fakes.offerTuning.get());
    EXPECT_EQ(&services.WebTranslation(), fakes.webTranslation.get());
    EXPECT_EQ(&services.Notifications(), fakes.notifications.get());
    EXPECT_EQ(&services.Device(), fakes.device.get());
}

TEST(FakeServicesTest, AServiceGoneBeforeTheFrameOwesNothing) {
    TestApp app;
    // Declared outside the inner block, so a callback arriving after the services are gone would
    // still be counted.
    int calls = 0;
    {
        auto store = std::make_shared<LocalStore>(engine::DataFolder(app.dataDir()));
        store->Initialized.AddListener([&] { ++calls; });
        store->Initialize({"gems_1"});
        FakeRewardedAds ads;
        ads.Show("rewardedVideo", [&](AdShowResult) { ++calls; });
        // The answer is now waiting for a frame, but the service is destroyed at the end of this
        // block, before that frame comes.
        ads.EndShow(AdShowResult::Finished);
    }
    app.Step();
    EXPECT_EQ(calls, 0);
}

}  // namespace
