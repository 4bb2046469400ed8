#include "battle/BattleSubsystem.h"

#include <memory>

#include "battle/BattleStarter.h"

namespace Kestrune {

void RegisterBattle() {
    BattleLauncher::Factory.Install([] { return std::make_shared<BattleStarter>(); });
}

}  // namespace Kestrune
