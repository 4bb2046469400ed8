#pragma once
// How the core and the screens below the battles start a fight without knowing the battle
// screens: the game controller holds one launcher (GameController::BattleStarter). The battle
// subsystem installs its own when it registers (Factory); without it every PrepareBattle writes to
// the debug log that battles are not there and nothing else happens. Each returns at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/event/Hook.h"
#include "records/BattleRecords.h"

namespace Kestrune {

struct OpponentData;

class BattleLauncher {
public:
    // Raised once per successful start answer, after the log is kept and before the battle shows.
    using AfterBattleEvent = engine::UiEvent<>;

    virtual ~BattleLauncher() = default;

    virtual void PrepareBattle(const BattleRequest& battleRequest);
    virtual void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData);
    virtual void PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                               const std::string& sceneToLoad = "");
    virtual void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                               const std::string& sceneToLoad);
    virtual void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                               std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad = "");

    // Makes the launcher of each new game controller; by default this class, which only logs.
    static engine::Hook<std::shared_ptr<BattleLauncher>()> Factory;
};

}  // namespace Kestrune
