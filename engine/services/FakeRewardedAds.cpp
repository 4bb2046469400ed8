/*
 * Show queues its callback and EndShow takes them back in first-in, first-out order, posting each
 * result through the deferred calls. Readiness is separate state: Show neither checks nor changes
 * it.
 */
#include "engine/services/FakeRewardedAds.h"

namespace engine::services {

void FakeRewardedAds::Initialize(const std::string& gameId, bool testMode) {
    initializeCalls.push_back({gameId, testMode});
}

bool FakeRewardedAds::IsReady(std::string_view placementId) const { return ready_.contains(placementId); }

void FakeRewardedAds::Show(const std::string& placementId, std::function<void(AdShowResult)> onResult) {
    shown.push_back(placementId);
    open_.push_back(std::move(onResult));
}

void FakeRewardedAds::SetReady(const std::string& placementId, bool ready) {
    if (ready) ready_.insert(placementId);
    else ready_.erase(placementId);
}

bool FakeRewardedAds::EndShow(AdShowResult result) {
    if (open_.empty()) return false;
    auto callback = std::move(open_.front());
    // Removed now, not at delivery, so two EndShow calls in one frame end two different shows.
    open_.pop_front();
    deferred_.Post([callback = std::move(callback), result] {
        if (callback) callback(result);
    });
    return true;
}

}  // namespace engine::services
