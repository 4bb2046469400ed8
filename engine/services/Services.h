#pragma once
// Where the game finds the platform services: one instance of each, per Application
// (Services::Current()). The app calls UseLocal at start; a test fixture installs fakes (see
// FakeServices.h). A service nobody installed is the local implementation, made on first use.
// Replacing a service drops the callbacks the old one still owed. Main thread only.
#include <filesystem>
#include <memory>

#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/Notifications.h"
#include "engine/services/OfferTuning.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/SocialLogin.h"
#include "engine/services/Store.h"
#include "engine/services/WebTranslation.h"

namespace engine::services {

struct LocalServicesOptions {
    std::filesystem::path dataDir;  // the application's data folder
    LocalDeviceOptions device;
};

class Services {
public:
    // The registry of the current Application (made on first use, gone with it).
    static Services& Current();

    // Drops every installed service; from now on each is the local implementation over `options`.
    void UseLocal(const LocalServicesOptions& options);

    IStore& Store();
    IRewardedAds& Ads();
    IAnalytics& Analytics();
    ISocialLogin& SocialLogin();
    IOfferTuning& OfferTuning();
    IWebTranslation& WebTranslation();
    INotifications& Notifications();
    IDevice& Device();

    // Installs a service; null goes back to the local implementation.
    void SetStore(std::shared_ptr<IStore> s) { store_ = std::move(s); }
    void SetAds(std::shared_ptr<IRewardedAds> s) { ads_ = std::move(s); }
    void SetAnalytics(std::shared_ptr<IAnalytics> s) { analytics_ = std::move(s); }
    void SetSocialLogin(std::shared_ptr<ISocialLogin> s) { socialLogin_ = std::move(s); }
    void SetOfferTuning(std::shared_ptr<IOfferTuning> s) { offerTuning_ = std::move(s); }
    void SetWebTranslation(std::shared_ptr<IWebTranslation> s) { webTranslation_ = std::move(s); }
    void SetNotifications(std::shared_ptr<INotifications> s) { notifications_ = std::move(s); }
    void SetDevice(std::shared_ptr<IDevice> s) { device_ = std::move(s); }

private:
    const std::filesystem::path& DataDir();

    LocalServicesOptions local_;
    std::shared_ptr<IStore> store_;
    std::shared_ptr<IRewardedAds> ads_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<ISocialLogin> socialLogin_;
    std::shared_ptr<IOfferTuning> offerTuning_;
    std::shared_ptr<IWebTranslation> webTranslation_;
    std::shared_ptr<INotifications> notifications_;
    std::shared_ptr<IDevice> device_;
};

}  // namespace engine::services
