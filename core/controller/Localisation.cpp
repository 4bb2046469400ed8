/*
 * Looks UI texts up first by language code and then by key, through one shared table held as a
 * service of the current Application.
 */
#include "core/controller/Localisation.h"

#include "engine/loop/Application.h"

namespace Kestrune {
namespace {

struct InstalledLocalisation {
    std::shared_ptr<Localisation> current = std::make_shared<TranslationTable>();
};

}  // namespace

Localisation& Localisation::Current() { return *engine::Application::Current().Service<InstalledLocalisation>().current; }

void Localisation::Install(std::shared_ptr<Localisation> localisation) {
    // Replacing the pointer drops the service's hold on the old table, so don't keep a reference
    // from Current() across this call.
    engine::Application::Current().Service<InstalledLocalisation>().current =
        localisation ? std::move(localisation) : std::make_shared<TranslationTable>();
}

std::optional<std::string> TranslationTable::Translate(std::string_view key) const {
    auto language = texts_.find(language_);
    if (language == texts_.end()) return std::nullopt;
    auto text = language->second.find(key);
    if (text == language->second.end()) return std::nullopt;
    return text->second;
}

void TranslationTable::Add(const std::string& languageCode, std::string key, std::string text) {
    // The language's map is made on first use, and adding the same key again replaces its text.
    texts_[languageCode].insert_or_assign(std::move(key), std::move(text));
}

}  // namespace Kestrune
