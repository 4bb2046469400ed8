#include "engine/services/LocalRewardedAds.h"

#include "engine/log/Log.h"

namespace engine::services {

void LocalRewardedAds::Initialize(const std::string& gameId, bool testMode) {
    deferred_.Post([this, testMode] {
        initialized_ = true;
        Log::Write(std::string("Ads (local sandbox): initialised") + (testMode ? " in test mode" : ""));
    });
}

void LocalRewardedAds::Show(const std::string& placementId, std::function<void(AdShowResult)> onResult) {
    const AdShowResult result = initialized_ ? AdShowResult::Finished : AdShowResult::Failed;
    deferred_.Post([placementId, result, onResult = std::move(onResult)] {
        Log::Write("Ads (local sandbox): video of \"" + placementId + "\" " +
                   (result == AdShowResult::Finished ? "watched to the end" : "failed: not initialised"));
        if (onResult) onResult(result);
    });
}

}  // namespace engine::services
