#pragma once
// The battle launcher, one per game controller (GameController::BattleStarter). Battles land with
// the battle subsystem; until then every PrepareBattle says in the log that a battle was asked
// for and nothing else happens (no popup, no request, no scene load). Each returns at once.
// Header-only: the core holds the launcher and links before the battle library.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace Kestrune {

struct BattleRequest;
struct OpponentData;

class BattleStarter {
public:
    // Raised right after a battle's log arrives.
    using AfterBattleEvent = engine::UiEvent<>;

    void PrepareBattle(const BattleRequest& battleRequest) { Asked("without an opponent record"); }
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData) {
        Asked("with an opponent record");
    }
    void PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                       const std::string& sceneToLoad = "") {
        Asked("without an opponent record, to load '" + sceneToLoad + "' after a win");
    }
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                       std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad = "") {
        Asked("with an opponent record, to load '" + sceneToLoad + "' after a win");
    }

private:
    static void Asked(const std::string& how) {
        engine::Log::Write("BattleStarter: battles are not built yet; a battle was asked for " + how);
    }
};

}  // namespace Kestrune
