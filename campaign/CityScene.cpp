#include "campaign/CityScene.h"

#include <string>

#include "core/controller/SceneBuild.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "model/player/Player.h"
#include "model/player/Stat.h"

namespace Kestrune {

void CityScene::Start() {
    Player& player = Player::Instance();
    int level = 0;
    if (const auto* stat = player.namedStats.Find("LEVEL"); stat && *stat) level = (*stat)->BaseValue();
    if (playerNameText) playerNameText->SetText(player.playerName());
    if (playerLevelText) playerLevelText->SetText("Level " + std::to_string(level));
    engine::Log::Write("City: " + player.playerName() + ", level " + std::to_string(level) +
                       "; the city hub is not built yet");
}

void CityScene::RegisterScene() {
    engine::SceneManager::Register("City", [](engine::Scene&) {
        SceneBuild::Frame frame;
        auto* scene = SceneBuild::BuildScene<CityScene>("CityScene", &frame);
        scene->playerNameText = UiBuild::AddText(UiBuild::Child(frame.panel, "PlayerName", {0, 200}, {1200, 160}), "", 72);
        scene->playerLevelText = UiBuild::AddText(UiBuild::Child(frame.panel, "PlayerLevel", {0, 0}, {1200, 140}), "", 56);
    });
}

}  // namespace Kestrune
