#include "social/SocialSubsystem.h"

#include "social/ChatManager.h"

#include "core/hooks/ChatHooks.h"

namespace Kestrune {

void RegisterSocial() {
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
}

}  // namespace Kestrune
