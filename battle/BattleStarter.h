#pragma once
// The battle launcher, one per game controller (GameController::BattleStarter). Battles land with
// the battle subsystem; until then every PrepareBattle records the request as the current battle
// and says in the log that a battle was asked for; nothing else happens (no popup, no request, no
// scene load). Each returns at once.
// Header-only: the core holds the launcher and links before the battle library.
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleRequest.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace Kestrune {

struct OpponentData;

class BattleStarter {
public:
    // Raised right after a battle's log arrives.
    using AfterBattleEvent = engine::UiEvent<>;

    // The battle asked for last; none before the first.
    struct CurrentBattle {
        BattleRequest Request;
    };
    std::optional<CurrentBattle> CurrentBattleData;

    void PrepareBattle(const BattleRequest& battleRequest) { Asked(battleRequest, "without an opponent record"); }
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData) {
        Asked(battleRequest, "with an opponent record");
    }
    void PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                       const std::string& sceneToLoad = "") {
        Asked(battleRequest, "without an opponent record, to load '" + sceneToLoad + "' after a win");
    }
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                       std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad = "") {
        Asked(battleRequest, "with an opponent record, to load '" + sceneToLoad + "' after a win");
    }

private:
    void Asked(const BattleRequest& battleRequest, const std::string& how) {
        CurrentBattleData = CurrentBattle{battleRequest};
        engine::Log::Write("BattleStarter: battles are not built yet; a battle was asked for " + how);
    }
};

}  // namespace Kestrune
