// The battle log as the start endpoints answer it: the text read as its record (the fast reader
// checked against the full one) and written back,
// then, when it reads, the battle scene set up from it on top of a game and played back for a
// few seconds, skipped, and finished.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "battle/BattleStarter.h"
#include "battle/playback/BattleDataPlayer.h"
#include "battle/scene/BattleSceneManager.h"
#include "core/net/IOManager.h"
#include "fuzz/FuzzGame.h"
#include "records/BattleRecords.h"

using Kestrune::BattleStarter;
using Kestrune::IOManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietProcess();
    fuzz::SameAsFullReader<std::shared_ptr<Kestrune::BattleData>>(fuzz::AsText(data, size));
    auto log = IOManager::LoadJSONString<Kestrune::BattleData>(fuzz::AsText(data, size));
    if (!log) return 0;
    IOManager::SerializeData(*log);
    fuzz::Game game;
    auto* starter = dynamic_cast<BattleStarter*>(Kestrune::GameController::Instance().BattleStarter.get());
    if (!starter) return 0;
    auto battle = std::make_shared<BattleStarter::CurrentBattleData>();
    battle->BattleData = log;
    battle->result = log->IsWin;
    starter->CurrentBattle = battle;
    Kestrune::GameController::Instance().LoadScene(Kestrune::BattleSceneManager::kSceneName,
                                                   engine::LoadSceneMode::Additive);
    game.Run(6);
    if (auto* scene = dynamic_cast<Kestrune::BattleSceneManager*>(Kestrune::GameController::Instance().scene()))
        if (auto* player = scene->bDataPlayer.Get()) player->SkipBattle(false);
    game.Run(2);
    game.ShowEveryPopup(1);
    return 0;
}
