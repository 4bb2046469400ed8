#pragma once
// Another player's army as the profile popup shows it: the name and avatar, and one read-only
// squad panel per squad place. Every fill rebuilds the panels. Main loop only.
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/event/Hook.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "records/ProfileRecords.h"
#include "widgets/PlayerStatUI.h"

namespace Orvenna_Main::Scripts::GUI {

class ArmyInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Button> mailButton;  // optional
    engine::Ref<Kestrune::PlayerStatUI> playerStat;  // switched off: it shows another player
    engine::Template SquadPanelPrefab;  // an ArmySquadUI
    std::vector<engine::Ref<engine::GameObject>> Squads;  // the places, in order

    // One panel per squad that has a place (later squads are skipped); a profile without an army
    // shows no panels, one without an avatar no picture. The flag has no effect. Each fill adds one
    // more mail listener.
    void PopulateWithInfo(const OtherPlayer& player, bool isPlayerArmy);

    // Installed by the mail: opens "PopupWriteNewMail" on the scene addressed to that player.
    static engine::Hook<void(BaseScene& scene, const std::string& name)> WriteMailTo;

    // The template "Armies/ArmyInfo": the player's name and picture, a mail button, five places.
    static ArmyInfo* Build(engine::GameObject* parent, const std::string& name);
};

}  // namespace Orvenna_Main::Scripts::GUI
