#include "battle/BattleSubsystem.h"

#include <memory>

#include "battle/BattleStarter.h"
#include "battle/PopupFinishBattle.h"
#include "battle/PopupVS.h"

namespace Kestrune {

void RegisterBattle() {
    BattleLauncher::Factory.Install([] { return std::make_shared<BattleStarter>(); });
    RegisterPopupVSTemplate();
    RegisterPopupFinishBattleTemplate();
}

}  // namespace Kestrune
