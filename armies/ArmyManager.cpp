/*
 * Runs the army tab: each time it is enabled it rebuilds the switch bar, then opens the default
 * army by invoking that army's button. Real presses and this first one therefore share one path
 * through `OnArmyPressed`, which updates the editor, the bar and the default army. Armies are
 * fetched from the player state by index at each use.
 */
#include "armies/ArmyManager.h"

#include <string>

#include "armies/BarracksScene.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "model/armies/SquadRuntime.h"
#include "model/player/Player.h"

namespace Kestrune {

namespace {
// An index outside the list gives null instead of reading past its end; callers treat null as a
// slot that cannot be opened.
std::shared_ptr<Army> ArmyAt(int index) {
    const auto& armies = Player::Instance().Armies;
    return index >= 0 && index < int(armies.size()) ? armies[size_t(index)] : nullptr;
}
bool HoldsACard(const Army& army) {
    for (const auto& squad : army.ArmySquads)
        if (squad && !squad->squadMembers.empty()) return true;
    return false;
}
}  // namespace

void ArmyManager::OnEnable() {
    engine::Log::Write("Start Army");
    scene = engine::FindObjectOfType<BarracksScene>();
    if (playerArmiesSwitchBar) playerArmiesSwitchBar->ClearBar();
    std::shared_ptr<Army> preferred = Player::Instance().defaultArmy();
    // The army's id is used as its index in `Player::Armies`, so the two must agree. Without a
    // default army the first slot is chosen.
    currentArmyIndex = preferred ? preferred->armyId : 0;
    currentArmy = ArmyAt(currentArmyIndex);
    engine::Log::Write("Player default army " + std::to_string(currentArmyIndex));
    // Must come before the lookup below, because it fills `armyButtons`.
    ActivateArmiesButtons();
    // As if the player had pressed it; a locked button has no listener and shows nothing.
    auto it = armyButtons.find(currentArmyIndex);
    if (it != armyButtons.end() && it->second) it->second->onClick.Invoke();
}

void ArmyManager::OnDisable() {
    if (playerArmiesSwitchBar) playerArmiesSwitchBar->ClearBar();
}

void ArmyManager::ActivateArmiesButtons() {
    armyButtons.clear();
    auto* bar = playerArmiesSwitchBar.Get();
    if (!bar) return;
    const Player& player = Player::Instance();
    // The listeners hold a `Ref` and test it at the press, so a button that outlives this manager
    // does nothing.
    engine::Ref<ArmyManager> self(this);
    // With `MaxArmies` 4, `ArmiesAmount` 2 and three armies in the player state, buttons 1 and 2
    // open an army while 3 and 4 are locked: slot index 2 fails `i < ArmiesAmount` although its
    // army exists.
    for (int i = 0; i < player.MaxArmies; ++i) {
        const std::string label = std::to_string(i + 1);
        // An army slot the player state lacks is shown locked rather than opened.
        const bool usable = i < player.ArmiesAmount && ArmyAt(i) != nullptr;
        engine::Button* button = usable ? bar->AddButton(label, false, [self, i] {
            if (ArmyManager* manager = self.Get()) manager->OnArmyPressed(i);
        })
                                        : bar->AddButton(label, true, {});
        if (usable && i == currentArmyIndex && button) bar->SetActive(button);
        armyButtons[i] = button;
    }
}

void ArmyManager::OnArmyPressed(int index) {
    std::shared_ptr<Army> army = ArmyAt(index);
    if (!army) return;
    currentArmy = army;
    currentArmyIndex = index;
    if (editArmy) editArmy->PopulateWithInfo(army, false);
    if (playerArmiesSwitchBar) playerArmiesSwitchBar->SetActiveIndex(index);
    // An empty army can be opened and edited, but looking at it leaves the default army unchanged.
    if (HoldsACard(*army)) Player::Instance().SetDefaultArmy(index);
}

}  // namespace Kestrune
