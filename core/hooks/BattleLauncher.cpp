/*
 * Supplies the launcher used when no battle subsystem has put its own in Factory. Every
 * PrepareBattle overload ends in NotThere, whose log line tells which kind of call was made;
 * requests and opponent records are not read.
 */
#include "core/hooks/BattleLauncher.h"

#include "engine/log/Log.h"

namespace Kestrune {
namespace {

void NotThere(const std::string& how) {
    engine::Log::Write("BattleLauncher: the battle subsystem is not registered; a battle was asked for " + how);
}

}  // namespace

// Each call makes a separate launcher, so launchers share no state through this default.
engine::Hook<std::shared_ptr<BattleLauncher>()> BattleLauncher::Factory{
    [] { return std::make_shared<BattleLauncher>(); }};

void BattleLauncher::PrepareBattle(const BattleRequest&) { NotThere("without an opponent record"); }

void BattleLauncher::PrepareBattle(const BattleRequest&, const OpponentData&) { NotThere("with an opponent record"); }

// The event is left unnamed because no battle starts here and it is never raised. With the default
// sceneToLoad the log shows an empty name between the quotes.
void BattleLauncher::PrepareBattle(const BattleRequest&, std::shared_ptr<AfterBattleEvent>,
                                   const std::string& sceneToLoad) {
    NotThere("without an opponent record, to load '" + sceneToLoad + "' after a win");
}

void BattleLauncher::PrepareBattle(const BattleRequest&, const OpponentData&, const std::string& sceneToLoad) {
    NotThere("with an opponent record, to load '" + sceneToLoad + "' after a win");
}

void BattleLauncher::PrepareBattle(const BattleRequest&, const OpponentData&, std::shared_ptr<AfterBattleEvent>,
                                   const std::string& sceneToLoad) {
    NotThere("with an opponent record, to load '" + sceneToLoad + "' after a win");
}

}  // namespace Kestrune
