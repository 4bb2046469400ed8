#include "engine/services/LocalOfferTuning.h"

#include "engine/log/Log.h"

namespace engine::services {
namespace {
const char* kLog = "Offer tuning (local): ";
}

void LocalOfferTuning::Initialize(const std::string& projectId) {
    Log::Write(std::string(kLog) + "initialised; no service is asked offline");
}

void LocalOfferTuning::SetUserAttributes(const Attributes& attributes) {
    Log::Write(std::string(kLog) + "user attributes set (" + std::to_string(attributes.size()) + ")");
}

void LocalOfferTuning::Ask(std::vector<TuningQuestion> questions) {
    for (auto& question : questions) {
        TuningAnswer answer{nextAnswer_++, question.name, ""};
        deferred_.Post([answer, onAnswer = std::move(question.onAnswer), count = question.alternatives.size()] {
            Log::Write(std::string(kLog) + "question \"" + answer.questionName + "\" with " + std::to_string(count) +
                       " alternatives: none chosen");
            if (onAnswer) onAnswer(answer);
        });
    }
}

void LocalOfferTuning::MarkAnswerUsed(const TuningAnswer& answer) {
    Log::Write(std::string(kLog) + "answer to \"" + answer.questionName + "\" marked used");
}

void LocalOfferTuning::SendRewardEvent(const std::string& name, const Attributes& attributes) {
    Log::Write(std::string(kLog) + "reward event \"" + name + "\"");
}

}  // namespace engine::services
