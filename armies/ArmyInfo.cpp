/*
 * Fills a panel with another player's army, name, picture and mail button, and builds the template
 * for that panel. A fill first removes the squad panels of the previous one, then creates new ones
 * in the places that `Build` laid out. Pressing the mail button goes through the `WriteMailTo`
 * hook, which keeps this code independent of the mail popup.
 */
#include "armies/ArmyInfo.h"

#include <memory>

#include "armies/ArmySquadUI.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/WidgetArt.h"

namespace Orvenna_Main::Scripts::GUI {

engine::Hook<void(BaseScene&, const std::string&)> ArmyInfo::WriteMailTo(
    std::string("ArmyInfo: writing mail is not built yet"));

void ArmyInfo::PopulateWithInfo(const OtherPlayer& player, bool) {
    for (const auto& place : Squads) {
        if (!place) continue;
        // Finds the old panels by component, so anything else placed under a squad place survives
        // a refill.
        for (auto* panel : place->GetComponentsInChildren<Kestrune::ArmySquadUI>(true))
            engine::Object::Destroy(panel->gameObject());
    }
    if (player.Army) {
        const auto& squads = player.Army->Squads;
        // Stops at the shorter of the two lists: seven squads on five places give five panels, and
        // two squads leave the last three places empty.
        for (size_t i = 0; i < squads.size() && i < Squads.size(); ++i) {
            engine::GameObject* place = Squads[i].Get();
            if (!place) continue;
            auto* panel = engine::Instantiate<Kestrune::ArmySquadUI>(SquadPanelPrefab, place->transform());
            if (!panel) continue;
            if (!panel->GetComponent<engine::CanvasGroup>()) panel->gameObject()->AddComponent<engine::CanvasGroup>();
            // The panel gets a runtime squad of its own, made from the profile's data, so it
            // shares no object with the logged-in player's armies.
            panel->PopulateWithSquadInfo(std::make_shared<Kestrune::SquadRuntime>(squads[i]), false);
            if (panel->ChangeButton) panel->ChangeButton->SetActive(false);
        }
    }
    if (auto* stat = playerStat.Get()) {
        if (stat->NameText) stat->NameText->SetText(player.Name);
        if (stat->LevelText) stat->LevelText->SetText("");
        if (auto* picture = stat->Picture.Get()) {
            // Cleared first, so a player without an avatar does not keep the picture of the one
            // shown before.
            picture->sprite = nullptr;
            if (player.Avatar) Kestrune::WidgetArt::ShowIcon(picture, player.Avatar->graphicPartName);
        }
    }
    if (!mailButton) return;
    mailButton->gameObject()->SetActive(true);
    // The listener outlives this call and the `player` reference, so it captures a copy of the
    // name.
    const std::string name = player.Name;
    mailButton->onClick.AddListener([name] {
        // The scene is looked up at the press, not at the fill; without one the press does
        // nothing.
        auto* controller = Kestrune::GameController::instance.get();
        if (BaseScene* scene = controller ? controller->scene() : nullptr) WriteMailTo(*scene, name);
    });
}

ArmyInfo* ArmyInfo::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = parent ? ui::Stretched(parent, name) : ui::Child(nullptr, name, {0, 0}, {1300, 1800});
    auto* info = root->AddComponent<ArmyInfo>();
    auto* badge = Kestrune::PlayerStatUI::Build(root, "PlayerStat");
    badge->transform()->localPosition = {-300, 800, 0};
    // Left on, the badge would fill itself with the logged-in player over the other one.
    badge->SetEnabled(false);
    info->playerStat = badge;
    info->mailButton = Kestrune::PopupFrame::AddButton(root, "MailButton", {450, 800}, "Mail");
    // The centres lie at y 530, 210, -110, -430 and -750. At a height of 300 this leaves gaps of
    // 20, and the last place ends at -900, the bottom edge of the 1800 high root.
    for (int i = 0; i < 5; ++i)
        info->Squads.push_back(ui::Child(root, "SquadPlace" + std::to_string(i + 1), {0, 530.f - 320.f * i}, {1200, 300}));
    info->SquadPanelPrefab = engine::Resources::Load("Armies/ArmySquadUI");
    return info;
}

}  // namespace Orvenna_Main::Scripts::GUI
