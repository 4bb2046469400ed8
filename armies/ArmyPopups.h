#pragma once
// The card info popup as the army panels open it: nothing while one is already open.
#include <memory>

#include "engine/ui/Canvas.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRecords.h"

namespace Kestrune::ArmyPopups {

// True while a card info popup is open (not closing) on any loaded scene.
bool CardInfoOpen();
// "PopUpCardInfo" over a darkened background, `canvas` (may be null) switched off while it is
// open, showing `card` and then `combo` when given. Nothing without a scene, a card or while a
// card info popup is open.
void OpenCardInfo(std::shared_ptr<CardRuntime> card, std::shared_ptr<TeamAbility> combo, engine::Canvas* canvas);

}  // namespace Kestrune::ArmyPopups
