#include "battle/BattleStarter.h"

#include "engine/log/Log.h"

namespace Kestrune {

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest) { Asked(battleRequest, "without an opponent record"); }

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, const OpponentData&) {
    Asked(battleRequest, "with an opponent record");
}

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent>,
                                  const std::string& sceneToLoad) {
    Asked(battleRequest, "without an opponent record, to load '" + sceneToLoad + "' after a win");
}

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, const OpponentData&,
                                  std::shared_ptr<AfterBattleEvent>, const std::string& sceneToLoad) {
    Asked(battleRequest, "with an opponent record, to load '" + sceneToLoad + "' after a win");
}

void BattleStarter::Asked(const BattleRequest& battleRequest, const std::string& how) {
    CurrentBattleData = CurrentBattle{battleRequest};
    engine::Log::Write("BattleStarter: battles are not built yet; a battle was asked for " + how);
}

}  // namespace Kestrune
