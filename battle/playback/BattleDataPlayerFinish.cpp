// The finish popup at the end of the playback, opened on the current scene.
#include "battle/PopupFinishBattle.h"
#include "battle/playback/BattleDataPlayer.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"

namespace Kestrune {

void BattleDataPlayer::OpenFinishPopup() {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    auto log = _battleData;
    scene->OpenPopup<PopupFinishBattle>("PopupFinishBattle", [log](PopupFinishBattle* popup) {
        if (popup) popup->PopulateWithInfo(&log->RewardsForBattle, log->IsWin);
    });
}

}  // namespace Kestrune
