#pragma once
// What a scene asks of the chat when it becomes current: the social subsystem installs the chat
// client when it registers; until then the call says in the log what it would do.
#include "engine/event/Hook.h"

class BaseScene;

namespace Kestrune {


struct ChatHooks {
    // The scene needs the chat (connect when logged in, show its window on the scene) or not
    // (hide the window).
    static engine::Hook<void(BaseScene& scene, bool needed)> CheckChat;
    // The player left the account: close the chat connection, when there is one.
    static engine::Hook<void()> CloseChat;
};

}  // namespace Kestrune
