#pragma once
// Offer tuning of the offline build: with no service to ask, every question is answered one frame
// later with no alternative chosen, so the game shows no tuned offer. Each call is logged.
#include "engine/services/DeferredCalls.h"
#include "engine/services/OfferTuning.h"

namespace engine::services {

class LocalOfferTuning final : public IOfferTuning {
public:
    void Initialize(const std::string& projectId) override;
    void SetUserAttributes(const Attributes& attributes) override;
    void Ask(std::vector<TuningQuestion> questions) override;
    void MarkAnswerUsed(const TuningAnswer& answer) override;
    void SendRewardEvent(const std::string& name, const Attributes& attributes) override;

private:
    std::uint64_t nextAnswer_ = 1;
    DeferredCalls deferred_;
};

}  // namespace engine::services
