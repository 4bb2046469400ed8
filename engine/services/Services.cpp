/*
 * Hands out the platform services, filling an empty pointer with the local implementation when its
 * getter is first called. Services that keep data get a DataFolder over DataDir(), so they share
 * one root. The options are read only at that first call, which is why UseLocal belongs before any
 * getter.
 */
#include "engine/services/Services.h"

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalOfferTuning.h"
#include "engine/services/LocalRewardedAds.h"
#include "engine/services/LocalSocialLogin.h"
#include "engine/services/LocalStore.h"
#include "engine/services/LocalWebTranslation.h"

namespace engine::services {

Services& Services::Current() { return Application::Current().Service<Services>(); }

// The fresh object empties every pointer, including those installed through the setters, so
// references obtained earlier must not be kept across this call. The options are stored after the
// reset, which would otherwise wipe them.
void Services::UseLocal(const LocalServicesOptions& options) {
    *this = Services();
    local_ = options;
}

const std::filesystem::path& Services::DataDir() {
    // The fallback is written back into local_, so later services use the same folder and the log
    // line is not repeated for each of them.
    if (local_.dataDir.empty()) {
        local_.dataDir = std::filesystem::temp_directory_path() / "kestrune-data";
        Log::Write("Services: no data folder was given (call Services::UseLocal at start); using " +
                   local_.dataDir.string());
    }
    return local_.dataDir;
}

// Each service nobody installed is made local on first use.
IStore& Services::Store() {
    if (!store_) store_ = std::make_shared<LocalStore>(DataFolder(DataDir()));
    return *store_;
}

IRewardedAds& Services::Ads() {
    if (!ads_) ads_ = std::make_shared<LocalRewardedAds>();
    return *ads_;
}

IAnalytics& Services::Analytics() {
    if (!analytics_) analytics_ = std::make_shared<LocalAnalytics>(DataFolder(DataDir()));
    return *analytics_;
}

ISocialLogin& Services::SocialLogin() {
    if (!socialLogin_) socialLogin_ = std::make_shared<LocalSocialLogin>();
    return *socialLogin_;
}

IOfferTuning& Services::OfferTuning() {
    if (!offerTuning_) offerTuning_ = std::make_shared<LocalOfferTuning>();
    return *offerTuning_;
}

IWebTranslation& Services::WebTranslation() {
    if (!webTranslation_) webTranslation_ = std::make_shared<LocalWebTranslation>();
    return *webTranslation_;
}

INotifications& Services::Notifications() {
    if (!notifications_) notifications_ = std::make_shared<LocalNotifications>(DataFolder(DataDir()));
    return *notifications_;
}

IDevice& Services::Device() {
    if (!device_) device_ = std::make_shared<LocalDevice>(DataFolder(DataDir()), local_.device);
    return *device_;
}

}  // namespace engine::services
