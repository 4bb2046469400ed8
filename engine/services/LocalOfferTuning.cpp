#include "engine/services/LocalOfferTuning.h"

#include "engine/log/Log.h"

namespace engine::services {
namespace {
const char* kTuningLog = "Offer tuning (local): ";
}

void LocalOfferTuning::Initialize(const std::string& projectId) {
    Log::Write(std::string(kTuningLog) + "initialised; no service is asked offline");
}

void LocalOfferTuning::SetUserAttributes(const Attributes& attributes) {
    Log::Write(std::string(kTuningLog) + "user attributes set (" + std::to_string(attributes.size()) + ")");
}

void LocalOfferTuning::Ask(std::vector<TuningQuestion> questions) {
    for (auto& question : questions) {
        TuningAnswer answer{nextAnswer_++, question.name, ""};
        deferred_.Post([answer, onAnswer = std::move(question.onAnswer), count = question.alternatives.size()] {
            Log::Write(std::string(kTuningLog) + "question \"" + answer.questionName + "\" with " + std::to_string(count) +
                       " alternatives: none chosen");
            if (onAnswer) onAnswer(answer);
        });
    }
}

void LocalOfferTuning::MarkAnswerUsed(const TuningAnswer& answer) {
    Log::Write(std::string(kTuningLog) + "answer to \"" + answer.questionName + "\" marked used");
}

void LocalOfferTuning::SendRewardEvent(const std::string& name, const Attributes& attributes) {
    Log::Write(std::string(kTuningLog) + "reward event \"" + name + "\"");
}

}  // namespace engine::services
