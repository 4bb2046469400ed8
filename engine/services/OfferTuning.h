#pragma once
// The remote offer-tuning service: it picks, per question, one of the alternatives the game offers
// (or none). Answers come later, on the main loop, once per question; a service destroyed first
// drops them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/Attributes.h"

namespace engine::services {

struct TuningAnswer {
    std::uint64_t id = 0;      // names the answer for MarkAnswerUsed
    std::string questionName;
    std::string value;         // the chosen alternative's id; empty when the service chose none
};

struct TuningAlternative {
    std::string id;
    Attributes attributes;
};

struct TuningQuestion {
    std::string name;
    std::vector<TuningAlternative> alternatives;
    std::function<void(const TuningAnswer&)> onAnswer;
};

class IOfferTuning {
public:
    virtual ~IOfferTuning() = default;

    // `projectId` is the service's project id (a setting).
    virtual void Initialize(const std::string& projectId) = 0;
    // Sent with every later question.
    virtual void SetUserAttributes(const Attributes& attributes) = 0;
    virtual void Ask(std::vector<TuningQuestion> questions) = 0;
    // Tells the service the answer was acted on (the offer was shown).
    virtual void MarkAnswerUsed(const TuningAnswer& answer) = 0;
    virtual void SendRewardEvent(const std::string& name, const Attributes& attributes) = 0;
};

}  // namespace engine::services
