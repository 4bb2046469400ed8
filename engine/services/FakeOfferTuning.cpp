/*
 * Keeps asked questions in order until Answer picks one by name and posts its callback to the next
 * frame.
 */
#include "engine/services/FakeOfferTuning.h"

namespace engine::services {

void FakeOfferTuning::Ask(std::vector<TuningQuestion> questions) {
    for (auto& question : questions) open_.push_back(std::move(question));
}

bool FakeOfferTuning::Answer(const std::string& questionName, const std::string& value) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->name != questionName) continue;
        TuningAnswer answer{nextAnswer_++, questionName, value};
        deferred_.Post([answer, onAnswer = std::move(it->onAnswer)] {
            if (onAnswer) onAnswer(answer);
        });
        // The callback was moved out above, since erasing destroys the question; the iterator is
        // invalid afterwards, hence the immediate return.
        open_.erase(it);
        return true;
    }
    return false;
}

}  // namespace engine::services
