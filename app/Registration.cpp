/*
 * Runs the registration functions of the core, the widgets and the game's subsystems one after
 * another in a fixed order. StartGame in main.cpp calls it before it asks for the entry scene, so
 * templates and scenes are in place by then. Nothing here guards against a second call, which
 * would run each step again.
 */
#include "app/Registration.h"

#include "arena/ArenaSubsystem.h"
#include "arena/SingleArena.h"
#include "armies/ArmiesSubsystem.h"
#include "battle/BattleSubsystem.h"
#include "campaign/CampaignSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/login/AccountPopups.h"
#include "core/popups/AnswerPopups.h"
#include "core/popups/PopupSettings.h"
#include "core/startup/LoadingScene.h"
#include "legacy/LegacySubsystem.h"
#include "shop/EconomySubsystem.h"
#include "shop/ShopSubsystem.h"
#include "social/SocialSubsystem.h"
#include "trip/TripSubsystem.h"
#include "widgets/WidgetsSubsystem.h"

namespace Kestrune::App {

void RegisterGame() {
    RegisterCoreTemplates();
    RegisterAccountPopupTemplates();
    RegisterAnswerPopupTemplates();
    RegisterSettingsTemplates();
    LoadingScene::RegisterScene();
    RegisterWidgets();
    RegisterCards();
    RegisterArmies();
    RegisterBattle();
    RegisterCampaign();
    RegisterShop();
    RegisterEconomy();
    RegisterSocial();
    RegisterArena();
    // Kept directly behind RegisterArena, as the arena's second step.
    ArenaEnemyUI::InstallSiegeRows();
    RegisterLegacy();
    RegisterTrip();
}

}  // namespace Kestrune::App
