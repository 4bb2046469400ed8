#pragma once
// Ads for tests: readiness is set by the test; each Show waits until the test ends it, and the
// result reaches the caller on the next frame.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/RewardedAds.h"

namespace engine::services {

class FakeRewardedAds final : public IRewardedAds {
public:
    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized; }
    bool IsReady(std::string_view placementId) const override;
    void Show(const std::string& placementId, std::function<void(AdShowResult)> onResult) override;

    bool supported = true;
    bool initialized = false;
    struct InitializeCall { std::string gameId; bool testMode; };
    std::vector<InitializeCall> initializeCalls;
    std::vector<std::string> shown;  // placements, in the order shown

    void SetReady(const std::string& placementId, bool ready);
    size_t OpenShows() const { return open_.size(); }
    // Ends the oldest open show with `result`; false when none is open.
    bool EndShow(AdShowResult result);

private:
    std::set<std::string, std::less<>> ready_;
    std::deque<std::function<void(AdShowResult)>> open_;
    DeferredCalls deferred_;
};

}  // namespace engine::services
