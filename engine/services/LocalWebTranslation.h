#pragma once
// Web translation of the offline build: not available. Every call is answered one frame later with
// an empty translation and that reason as the error. The text itself is not logged.
#include "engine/services/DeferredCalls.h"
#include "engine/services/WebTranslation.h"

namespace engine::services {

class LocalWebTranslation final : public IWebTranslation {
public:
    static constexpr const char* kUnavailable = "web translation is not available in the offline build";

    void Translate(const std::string& text, const std::string& sourceLanguage, const std::string& targetLanguage,
                   Callback onAnswer) override;

private:
    DeferredCalls deferred_;
};

}  // namespace engine::services
