#pragma once
// The barracks' army tab: one switch-bar button per army slot (locked beyond the armies the player
// may use, or where the player state holds no such army) and the army editor on the chosen army.
// Opening a non-empty army makes it the default army. Main loop only.
#include <map>
#include <memory>

#include "armies/EditArmy.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "model/armies/Army.h"
#include "widgets/SwitchBar.h"

class BarracksScene;

namespace Kestrune {

class ArmyManager : public engine::Behaviour {
public:
    engine::Ref<::Orvenna_Main::Scripts::GUI::EditArmy> editArmy;
    std::shared_ptr<Army> currentArmy;
    int currentArmyIndex = 0;
    engine::Ref<Orvenna_Main::Scripts::GUI::SwitchBar> playerArmiesSwitchBar;
    std::map<int, engine::Ref<engine::Button>> armyButtons;
    engine::Ref<BarracksScene> scene;

    void OnEnable() override;
    void OnDisable() override;
    void ActivateArmiesButtons();
    // Shows army i of the player state (looked up now: a refresh replaces the army objects).
    void OnArmyPressed(int index);
};

}  // namespace Kestrune
