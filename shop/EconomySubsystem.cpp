/*
 * Gathers four popup registrations behind one function, which runs them in turn: treasures,
 * treasure info, VIP, achievements.
 */
#include "shop/EconomySubsystem.h"

#include "shop/achievements/PopupAchievements.h"
#include "shop/chests/PopupTreasureInfo.h"
#include "shop/chests/PopupTreasures.h"
#include "shop/vip/PopupVip.h"

namespace Kestrune {

void RegisterEconomy() {
    RegisterPopupTreasures();
    RegisterPopupTreasureInfo();
    RegisterPopupVip();
    RegisterPopupAchievements();
}

}  // namespace Kestrune
