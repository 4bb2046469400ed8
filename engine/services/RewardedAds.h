#pragma once
// Rewarded-video ads. Show's callback comes later, on the main loop, exactly once per Show; a
// service destroyed first drops it. Callers check IsReady before Show.
#include <functional>
#include <string>
#include <string_view>

namespace engine::services {

enum class AdShowResult : int { Finished = 0, Skipped = 1, Failed = 2 };

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual bool IsSupported() const = 0;
    // `gameId` is the game's ad id (a setting); ads become ready some frames later.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // Shows an ad of the placement; Finished only when it was watched to its end. A placement
    // that is not ready gives Failed.
    virtual void Show(const std::string& placementId, std::function<void(AdShowResult)> onResult) = 0;
};

}  // namespace engine::services
