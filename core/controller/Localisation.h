#pragma once
// Translation of UI texts into the current language. The keys are the English texts themselves
// ("Loading...") or marked keys ("#Opens at level#"). No localisation package is part of the
// client yet: the default is an empty table, so every key reads as itself. Main loop only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune {

class Localisation {
public:
    virtual ~Localisation() = default;

    // Told the language code ("EN", "RU", ...) when the loading scene starts.
    virtual void SetLanguage(const std::string& languageCode) = 0;
    // The key's text in the current language; none when there is no translation.
    virtual std::optional<std::string> Translate(std::string_view key) const = 0;

    // The translations of the current Application: the installed one, else an empty table.
    static Localisation& Current();
    // Null goes back to an empty table.
    static void Install(std::shared_ptr<Localisation> localisation);
};

// Texts by language code and key; empty unless filled.
class TranslationTable final : public Localisation {
public:
    void SetLanguage(const std::string& languageCode) override { language_ = languageCode; }
    std::optional<std::string> Translate(std::string_view key) const override;
    void Add(const std::string& languageCode, std::string key, std::string text);

private:
    std::string language_ = "EN";
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts_;
};

}  // namespace Kestrune
