#include "app/Registration.h"

#include "armies/ArmiesSubsystem.h"
#include "battle/BattleSubsystem.h"
#include "campaign/CampaignSubsystem.h"
#include "cards/CardsSubsystem.h"
#include "core/controller/CoreTemplates.h"
#include "core/login/AccountPopups.h"
#include "core/popups/AnswerPopups.h"
#include "core/startup/LoadingScene.h"
#include "shop/ShopSubsystem.h"
#include "social/SocialSubsystem.h"
#include "trip/TripSubsystem.h"
#include "widgets/WidgetsSubsystem.h"

namespace Kestrune::App {

void RegisterGame() {
    RegisterCoreTemplates();
    RegisterAccountPopupTemplates();
    RegisterAnswerPopupTemplates();
    LoadingScene::RegisterScene();
    RegisterWidgets();
    RegisterCards();
    RegisterArmies();
    RegisterBattle();
    RegisterCampaign();
    RegisterShop();
    RegisterSocial();
    RegisterTrip();
}

}  // namespace Kestrune::App
