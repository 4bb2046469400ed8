#pragma once
// Offer tuning for tests: questions wait until the test answers them; the answer reaches the
// question's callback on the next frame. Everything else is recorded.
#include <string>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/OfferTuning.h"

namespace engine::services {

class FakeOfferTuning final : public IOfferTuning {
public:
    void Initialize(const std::string& projectId) override { projectIds.push_back(projectId); }
    void SetUserAttributes(const Attributes& attributes) override { userAttributes.push_back(attributes); }
    void Ask(std::vector<TuningQuestion> questions) override;
    void MarkAnswerUsed(const TuningAnswer& answer) override { usedAnswers.push_back(answer); }
    void SendRewardEvent(const std::string& name, const Attributes& attributes) override {
        rewardEvents.push_back({name, attributes});
    }

    struct RewardEvent {
        std::string name;
        Attributes attributes;
    };
    std::vector<std::string> projectIds;
    std::vector<Attributes> userAttributes;  // every SetUserAttributes, in order
    std::vector<TuningAnswer> usedAnswers;
    std::vector<RewardEvent> rewardEvents;

    // Questions asked and not answered yet, oldest first.
    const std::vector<TuningQuestion>& OpenQuestions() const { return open_; }
    // Answers the oldest open question of that name with `value` ("" for none); false when none.
    bool Answer(const std::string& questionName, const std::string& value);

private:
    std::vector<TuningQuestion> open_;
    std::uint64_t nextAnswer_ = 1;
    DeferredCalls deferred_;
};

}  // namespace engine::services
