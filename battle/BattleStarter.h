#pragma once
// The battle launcher the battle subsystem installs on every game controller
// (GameController::BattleStarter). Battle screens are not built yet: every PrepareBattle records
// the request as the current battle and says in the log that a battle was asked for; nothing else
// happens (no popup, no request, no scene load). Each returns at once.
#include <memory>
#include <optional>
#include <string>

#include "core/hooks/BattleLauncher.h"
#include "records/BattleRecords.h"

namespace Kestrune {

class BattleStarter : public BattleLauncher {
public:
    // The battle asked for last; none before the first.
    struct CurrentBattle {
        BattleRequest Request;
    };
    std::optional<CurrentBattle> CurrentBattleData;

    void PrepareBattle(const BattleRequest& battleRequest) override;
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData) override;
    void PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                       const std::string& sceneToLoad = "") override;
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                       std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad = "") override;

private:
    void Asked(const BattleRequest& battleRequest, const std::string& how);
};

}  // namespace Kestrune
