/*
 * Tests the process-wide Services object, which gives out local implementations wherever nothing
 * else is installed. Because Services::Current() is the same object in every test, what one test
 * installs is still there for the next, so tests that depend on the data folder call UseLocal
 * first. The offline services answer each request through its callback on a later frame, never
 * inside the call.
 */
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include "engine/services/FakeStore.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/LocalSocialLogin.h"
#include "engine/services/LocalStore.h"
#include "engine/services/LocalWebTranslation.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;

TEST(ServicesTest, UninstalledServicesAreLocalOverTheGivenDataFolder) {
    TestApp app;
    auto& services = Services::Current();
    EXPECT_EQ(&services, &Services::Current());
    auto fake = std::make_shared<FakeStore>();
    services.SetStore(fake);
    // The fake installed just before is dropped here: UseLocal puts the local store back as well
    // as setting the folder.
    services.UseLocal({app.dataDir(), {}});
    EXPECT_NE(dynamic_cast<LocalStore*>(&services.Store()), nullptr);

    services.SetStore(fake);
    EXPECT_EQ(&services.Store(), fake.get());
    // Null removes the installed store, and Store() falls back to the local one, so it can still
    // be dereferenced.
    services.SetStore(nullptr);
    EXPECT_NE(dynamic_cast<LocalStore*>(&services.Store()), nullptr);

    const std::string id = services.Device().UniqueIdentifier();
    // The file must hold exactly the id, with no line break or other text around it.
    EXPECT_EQ(engine::DataFolder(app.dataDir()).ReadText(LocalDevice::kIdFile), id);
}

TEST(ServicesTest, OfflineSocialLoginAndTranslationFailLaterWithAReason) {
    TestApp app;
    auto& services = Services::Current();
    services.UseLocal({app.dataDir(), {}});
    std::vector<std::string> errors;
    bool initDone = false;
    services.SocialLogin().Initialize([&] { initDone = true; });
    services.SocialLogin().LogIn({"public_profile", "email"}, [&](const SocialLoginResult& r) {
        if (!r.success && !r.cancelled) errors.push_back(r.error);
    });
    services.SocialLogin().RequestProfile("/me?fields=id,name,email", [&](const SocialProfileResult& r) {
        if (!r.success && r.json.empty()) errors.push_back(r.error);
    });
    services.WebTranslation().Translate("hallo", "", "EN", [&](const std::string& t, const std::string& e) {
        if (t.empty()) errors.push_back(e);
    });
    EXPECT_FALSE(initDone);
    EXPECT_TRUE(errors.empty());
    app.Step();
    EXPECT_TRUE(initDone);
    // The Initialize callback has run, but it reports only that the attempt is over; offline,
    // IsInitialized() stays false.
    EXPECT_FALSE(services.SocialLogin().IsInitialized());
    // The errors are in the order of the calls: login, profile, translation.
    EXPECT_EQ(errors, (std::vector<std::string>{LocalSocialLogin::kUnavailable, LocalSocialLogin::kUnavailable,
                                                 LocalWebTranslation::kUnavailable}));
}

TEST(ServicesTest, OfflineOfferTuningChoosesNoAlternative) {
    TestApp app;
    auto& tuning = Services::Current().OfferTuning();
    std::vector<TuningAnswer> answers;
    tuning.Initialize("00000000-0000-0000-0000-000000000000");
    tuning.Ask({{"looseBooster", {{"11", {}}}, [&](const TuningAnswer& a) { answers.push_back(a); }}});
    EXPECT_TRUE(answers.empty());
    app.Step();
    // The question is answered even offline, so a caller waiting for the callback is not left
    // hanging.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].questionName, "looseBooster");
    EXPECT_EQ(answers[0].value, "");
}

}  // namespace
