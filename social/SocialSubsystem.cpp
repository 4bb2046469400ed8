/*
 * Registers the templates of the chat, mail, profile and guild screens and installs the two chat
 * hooks, through which scenes start, show, hide and close the chat.
 */
#include "social/SocialSubsystem.h"

#include "core/hooks/ChatHooks.h"
#include "social/ChatManager.h"
#include "social/ChatMiniUI.h"
#include "social/GuildRegistration.h"
#include "social/PopupChat.h"
#include "social/mail/PopupMailBox.h"
#include "social/profile/PopupPlayerInfo.h"

namespace Kestrune {

void RegisterSocial() {
    RegisterChatMiniUITemplate();
    RegisterPopupChatTemplates();
    RegisterMailTemplates();
    RegisterPopupPlayerInfoTemplate();
    RegisterGuildScreens();
    ChatHooks::CheckChat.Install([](BaseScene& scene, bool needed) {
        auto& chat = ChatManager::Instance();
        if (needed) {
            chat.StartChat();
            chat.scene = &scene;
            chat.ShowChat(true);
        } else {
            chat.ShowChat(false);
        }
    });
    ChatHooks::CloseChat.Install([] {
        // Find may give null; then there is no chat to close.
        if (auto* chat = ChatManager::Find()) chat->CloseChat();
    });
}

}  // namespace Kestrune
