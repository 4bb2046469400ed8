/*
 * Bundles the fakes so that a fixture can create and register them in one step. Each FakeServices
 * starts with its own new fakes, and the test drives them through the same pointers it installed.
 * The fakes that answer through callbacks or events post to the current Application, so one must
 * exist when the test triggers an answer.
 */
#pragma once
// One fake of every service, for a test fixture: Install puts them all into a registry, and the
// test keeps this object to drive them.
#include <memory>

#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeNotifications.h"
#include "engine/services/FakeOfferTuning.h"
#include "engine/services/FakeRewardedAds.h"
#include "engine/services/FakeSocialLogin.h"
#include "engine/services/FakeStore.h"
#include "engine/services/FakeWebTranslation.h"
#include "engine/services/Services.h"

namespace engine::services {

// Copying this struct copies the pointers, so both copies share the same fakes and their recorded
// calls.
struct FakeServices {
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakeRewardedAds> ads = std::make_shared<FakeRewardedAds>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeSocialLogin> socialLogin = std::make_shared<FakeSocialLogin>();
    std::shared_ptr<FakeOfferTuning> offerTuning = std::make_shared<FakeOfferTuning>();
    std::shared_ptr<FakeWebTranslation> webTranslation = std::make_shared<FakeWebTranslation>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();

    // Installing again, or into a second registry, hands over the same fakes with their recorded
    // state intact.
    void Install(Services& services) const {
        services.SetStore(store);
        services.SetAds(ads);
        services.SetAnalytics(analytics);
        services.SetSocialLogin(socialLogin);
        services.SetOfferTuning(offerTuning);
        services.SetWebTranslation(webTranslation);
        services.SetNotifications(notifications);
        services.SetDevice(device);
    }
};

}  // namespace engine::services
