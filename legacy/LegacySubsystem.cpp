/*
 * Delegates to the two scenes' own static registration, battle scene first.
 */
#include "legacy/LegacySubsystem.h"

#include "legacy/dev/TestScene.h"
#include "legacy/scene/BattleScene.h"

namespace Kestrune {

void RegisterLegacy() {
    BattleScene::RegisterScene();
    TestScene::RegisterScene();
}

}  // namespace Kestrune
