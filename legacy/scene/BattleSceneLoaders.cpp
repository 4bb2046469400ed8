// The early demo's army loaders. Nothing calls them; they read only the data folder and built-in
// text assets, by name, whatever path they are handed.
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "legacy/scene/BattleScene.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "records/LegacyRecords.h"
#include "engine/json/Reader.h"

#include <boost/json.hpp>

namespace Kestrune {
namespace {

// CampaignAI_ArmyLoader falls back to this asset name when it is given an empty path.
constexpr const char* kAiArmies = "AI_Armys/AIarmies";

// The demo's files name a place on its own machine; only the part inside the data folder counts.
std::string Relative(const std::string& path) {
    // Only leading slashes go: "/armies.json" becomes "armies.json", while "///" becomes an empty
    // string, which ArmyLoader treats as a file it could not find.
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return path.substr(start);
}

// Null means the text did not read as a list; an empty JSON array gives a list with no armies
// instead. The callers replace their armies only on a non-null result, so a failed read leaves the
// former list in place.
std::shared_ptr<std::vector<std::shared_ptr<Army>>> ReadArmies(const std::string& json) {
    std::string error;
    auto read = engine::json::Read<std::vector<DemoArmy>>(json, &error);
    if (!read) {
        engine::Log::Write("BattleScene: the armies file does not read as a list of armies: " + error);
        return nullptr;
    }
    auto out = std::make_shared<std::vector<std::shared_ptr<Army>>>();
    for (const DemoArmy& demo : *read) {
        ArmyData data;
        data.ID = demo.armyId;
        data.FatigueCost = demo.ManaCostStat.baseValue;
        for (const DemoSquad& squad : demo.ArmySquads) {
            SquadData s;
            // Squad numbers are kept one higher than in the file: squadNumber 0 becomes Number 1.
            s.Number = squad.squadNumber + 1;
            s.Cards = squad.squadMembers;
            data.Squads.push_back(std::move(s));
        }
        out->push_back(std::make_shared<Army>(data));
    }
    return out;
}

}  // namespace

void BattleScene::ArmyLoader(const std::string& armiesPath) {
    engine::DataFolder folder(ClientSettings::Current().dataDir);
    const std::string relative = Relative(armiesPath);
    auto text = relative.empty() ? std::nullopt : folder.ReadText(relative);
    if (!text) {
        engine::Log::Write("Couldnt find source json file in " + armiesPath);
        return;
    }
    if (auto read = ReadArmies(*text)) armies = *read;
}

void BattleScene::Player_ArmyLoader() {
    ArmyLoader("/armies.json");
    // Without armies no index can be valid, so the stored choice is left untouched.
    if (armies.empty()) return;
    auto& prefs = Preferences::Current();
    currentArmyIndex = prefs.GetInt("default_deck");
    // An index outside the list is stored as 0: with three armies 2 is kept, while 3 or -1 becomes
    // 0.
    prefs.SetInt("default_deck", currentArmyIndex >= 0 && size_t(currentArmyIndex) < armies.size() ? currentArmyIndex : 0);
}

// The path names a built-in text asset, not a file in the data folder as in ArmyLoader.
void BattleScene::CampaignAI_ArmyLoader(const std::string& AIarmiesPath, int index) {
    if (!AIarmiesPath.empty()) {
        auto asset = engine::Resources::LoadTextAsset(AIarmiesPath);
        if (asset)
            if (auto read = ReadArmies(asset->text)) {
                armies = *read;
                engine::Log::Write("Loaded " + std::to_string(armies.size()) + "Armys from json " + asset->text);
            }
    } else if (auto asset = engine::Resources::LoadTextAsset(kAiArmies)) {
        // The demo's own armies ship as a built-in asset, not at a place on the machine.
        if (auto read = ReadArmies(asset->text)) armies = *read;
    } else {
        engine::Log::Write(std::string("Couldnt find source json file in ") + kAiArmies);
    }
    if (!armies.empty())
        Preferences::Current().SetInt("default_ai_deck", index >= 0 && size_t(index) < armies.size() ? index : 0);
    engine::Log::Write("AI Army Loaded");
    engine::Log::Write("Count of deks is " + std::to_string(armies.size()));
}

BattleScene* BattleScene::Instance() {
    if (auto* scene = instance.Get()) return scene;
    return engine::GameObject::Create("BattleManager")->AddComponent<BattleScene>();
}

// The loop has no exit of its own. The wait hands control back to the main loop between messages;
// without it the first resume would never return.
engine::Task BattleScene::TestEffects() {
    for (;;) {
        engine::Log::Write("EFFECT!");
        co_await engine::WaitSeconds{5};
    }
}

// False covers a missing asset, text that is not JSON, a root that is not an object, and a root
// without either of the two required keys.
bool BattleScene::BattleLoader() {
    auto asset = engine::Resources::LoadTextAsset("Recruitment");
    if (!asset) return false;
    engine::Log::Write(asset->text);
    boost::system::error_code ec;
    // With an error code passed in, malformed text is reported through ec instead of an exception,
    // so ec has to be tested before root is used.
    boost::json::value root = boost::json::parse(asset->text, ec);
    if (ec || !root.is_object()) return false;
    const auto& object = root.as_object();
    if (!object.contains("Success") || !object.contains("Armies")) return false;
    if (const auto* packs = object.if_contains("RecrtuitmentTypes"))
        (void)engine::json::Read<std::vector<Pack>>(boost::json::serialize(*packs));
    return true;
}

}  // namespace Kestrune
