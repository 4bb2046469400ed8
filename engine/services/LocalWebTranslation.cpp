/*
 * Refuses translation requests while keeping the interface's timing: the error is posted to
 * deferred_, so a caller's callback runs after Translate has returned.
 */
#include "engine/services/LocalWebTranslation.h"

#include "engine/log/Log.h"

namespace engine::services {

void LocalWebTranslation::Translate(const std::string& text, const std::string& sourceLanguage,
                                    const std::string& targetLanguage, Callback onAnswer) {
    // Captures the byte count instead of the text, which need not outlive this call.
    deferred_.Post([onAnswer = std::move(onAnswer), size = text.size(), targetLanguage] {
        Log::Write("Web translation (local): " + std::to_string(size) + " bytes into \"" + targetLanguage +
                   "\" not translated: " + kUnavailable);
        if (onAnswer) onAnswer("", kUnavailable);
    });
}

}  // namespace engine::services
