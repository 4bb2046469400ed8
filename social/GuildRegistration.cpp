/*
 * Registers the templates of the guild rows and popups, then the hall scene that opens them.
 */
#include "social/GuildRegistration.h"

#include "social/GuildMemberSlotUi.h"
#include "social/GuildScene.h"
#include "social/GuildSlotUi.h"
#include "social/PopupCreateGuild.h"
#include "social/PopupGuild.h"
#include "social/PopupGuildList.h"

namespace Kestrune {

void RegisterGuildScreens() {
    GuildSlotUi::RegisterTemplate();
    GuildMemberSlotUi::RegisterTemplate();
    PopupGuildList::RegisterTemplate();
    PopupGuild::RegisterTemplate();
    PopupCreateGuild::RegisterTemplate();
    // Besides the scene, this installs the handler that PopupPlayerInfo runs after a guild action.
    GuildScene::RegisterScene();
}

}  // namespace Kestrune
