#pragma once
// The web translation service for free text (chat lines, mail). The answer comes later, on the
// main loop, once per call, with the translation and an error text (one of them empty); a service
// destroyed first drops it.
#include <functional>
#include <string>

namespace engine::services {

class IWebTranslation {
public:
    using Callback = std::function<void(const std::string& translation, const std::string& error)>;

    virtual ~IWebTranslation() = default;

    // An empty `sourceLanguage` asks the service to detect it.
    virtual void Translate(const std::string& text, const std::string& sourceLanguage,
                           const std::string& targetLanguage, Callback onAnswer) = 0;
};

}  // namespace engine::services
