#pragma once
// Web translation for tests: requests wait until the test answers them, oldest first; the answer
// reaches the caller on the next frame.
#include <deque>
#include <string>

#include "engine/services/DeferredCalls.h"
#include "engine/services/WebTranslation.h"

namespace engine::services {

class FakeWebTranslation final : public IWebTranslation {
public:
    struct Request {
        std::string text, sourceLanguage, targetLanguage;
        Callback onAnswer;
    };

    void Translate(const std::string& text, const std::string& sourceLanguage, const std::string& targetLanguage,
                   Callback onAnswer) override {
        open_.push_back({text, sourceLanguage, targetLanguage, std::move(onAnswer)});
    }

    const std::deque<Request>& OpenRequests() const { return open_; }
    // Answers the oldest open request; false when none is open.
    bool Answer(const std::string& translation, const std::string& error = "") {
        if (open_.empty()) return false;
        deferred_.Post([translation, error, done = std::move(open_.front().onAnswer)] {
            if (done) done(translation, error);
        });
        open_.pop_front();
        return true;
    }

private:
    std::deque<Request> open_;
    DeferredCalls deferred_;
};

}  // namespace engine::services
