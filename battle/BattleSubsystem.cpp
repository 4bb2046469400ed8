/*
 * Connects the battle code to the app in one call: a factory that makes a new BattleStarter each
 * time, two popup templates and the battle scene.
 */
#include "battle/BattleSubsystem.h"

#include <memory>

#include "battle/BattleStarter.h"
#include "battle/PopupFinishBattle.h"
#include "battle/PopupVS.h"
#include "battle/scene/BattleSceneManager.h"

namespace Kestrune {

void RegisterBattle() {
    BattleLauncher::Factory.Install([] { return std::make_shared<BattleStarter>(); });
    RegisterPopupVSTemplate();
    RegisterPopupFinishBattleTemplate();
    BattleSceneManager::RegisterScene();
}

}  // namespace Kestrune
