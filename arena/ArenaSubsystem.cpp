/*
 * Registers the arena's templates and scenes and installs the event leaderboard hook. Row
 * templates come before the popups and the scene whose builders load them, so a builder finds its
 * rows registered.
 */
#include "arena/ArenaSubsystem.h"

#include "arena/ArenaPopups.h"
#include "arena/ArenaRows.h"
#include "arena/ArenaScene.h"
#include "arena/PopupEventLeadboard.h"
#include "arena/SingleArena.h"
#include "arena/TourneyManager.h"

namespace Kestrune {

void RegisterArena() {
    RewadSlotUI::RegisterTemplate();
    LeadBoardPrefab::RegisterTemplate();
    ArenaEnemyUI::RegisterTemplate();
    ArenaPanelUI::RegisterTemplate();
    PopupArenaRewards::RegisterTemplate();
    PopupLeadBoard::RegisterTemplate();
    ArenaScene::RegisterScene();
    PopupEventLeadboard::RegisterTemplate();
    InstallEventLeadboardHook();
    ActivitiesScene::RegisterScene();
}

}  // namespace Kestrune
