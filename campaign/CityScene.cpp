#include "campaign/CityScene.h"

#include <string>

#include "cards/CardFull_UI.h"
#include "core/controller/SceneBuild.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/player/Player.h"
#include "model/player/Stat.h"

namespace Kestrune {

namespace {

// The first card of the default army's first squad; null without one.
std::shared_ptr<CardRuntime> Leader() {
    auto army = Player::Instance().defaultArmy();
    if (!army) return nullptr;
    for (const auto& squad : army->ArmySquads)
        if (squad && !squad->squadMembers.empty() && squad->squadMembers.front()) return squad->squadMembers.front();
    return nullptr;
}

void ShowLeader(engine::GameObject* place) {
    auto card = Leader();
    auto* view = place && card ? engine::Instantiate<CardFull_UI>(engine::Resources::Load("Cards/CardFull_UI"), place->transform())
                               : nullptr;
    if (!view) return;
    view->gameObject()->name = "LeaderCard";
    view->PopulateWithInfo(card, false);
    view->SetBasePreview(true);
    engine::Ref<CardFull_UI> self(view);
    view->button->onClick.AddListener([self] {
        if (self) self->_cardViewEvent.Invoke(self->card());
    });
}

}  // namespace

void CityScene::Start() {
    Player& player = Player::Instance();
    int level = 0;
    if (const auto* stat = player.namedStats.Find("LEVEL"); stat && *stat) level = (*stat)->BaseValue();
    if (playerNameText) playerNameText->SetText(player.playerName());
    if (playerLevelText) playerLevelText->SetText("Level " + std::to_string(level));
    ShowLeader(leaderPlace.Get());
    engine::Log::Write("City: " + player.playerName() + ", level " + std::to_string(level) +
                       "; the city hub is not built yet");
}

void CityScene::RegisterScene() {
    engine::SceneManager::Register("City", [](engine::Scene&) {
        SceneBuild::Frame frame;
        auto* scene = SceneBuild::BuildScene<CityScene>("CityScene", &frame);
        scene->playerNameText = UiBuild::AddText(UiBuild::Child(frame.panel, "PlayerName", {0, 200}, {1200, 160}), "", 72);
        scene->playerLevelText = UiBuild::AddText(UiBuild::Child(frame.panel, "PlayerLevel", {0, 0}, {1200, 140}), "", 56);
        scene->leaderPlace = UiBuild::Child(frame.panel, "Leader", {0, -500}, {260, 360});
    });
}

}  // namespace Kestrune
