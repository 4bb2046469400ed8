#pragma once
// Ads of the offline build: a sandbox that shows nothing. Supported; initialised one frame after
// Initialize, then every placement is ready and every show finishes one frame later. Logged.
#include "engine/services/DeferredCalls.h"
#include "engine/services/RewardedAds.h"

namespace engine::services {

class LocalRewardedAds final : public IRewardedAds {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placementId) const override { return initialized_; }
    void Show(const std::string& placementId, std::function<void(AdShowResult)> onResult) override;

private:
    bool initialized_ = false;
    DeferredCalls deferred_;
};

}  // namespace engine::services
