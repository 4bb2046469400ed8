#include "arena/ArenaSubsystem.h"

#include "arena/ArenaPopups.h"
#include "arena/ArenaRows.h"
#include "arena/ArenaScene.h"
#include "arena/SingleArena.h"

namespace Kestrune {

void RegisterArena() {
    RewadSlotUI::RegisterTemplate();
    LeadBoardPrefab::RegisterTemplate();
    ArenaEnemyUI::RegisterTemplate();
    ArenaPanelUI::RegisterTemplate();
    PopupArenaRewards::RegisterTemplate();
    PopupLeadBoard::RegisterTemplate();
    ArenaScene::RegisterScene();
}

}  // namespace Kestrune
