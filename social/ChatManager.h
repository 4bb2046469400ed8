#pragma once
// The chat client, made on first use on an object "ChatManager" that lives across scenes. The
// chat lands with the social subsystem; until then StartChat and ShowChat say in the log what
// they would do. Scenes reach it through the chat hook that RegisterSocial installs.
#include <string>

#include "core/controller/BaseScene.h"
#include "engine/log/Log.h"
#include "engine/object/Persistent.h"
#include "engine/object/Ref.h"

namespace Kestrune {

class ChatManager : public engine::Behaviour {
public:
    static ChatManager& Instance() { return engine::Persistent<ChatManager>::Current("ChatManager"); }

    engine::Ref<BaseScene> scene;  // where the chat window belongs

    void StartChat() { engine::Log::Write("ChatManager: the chat is not built yet; would connect when logged in"); }
    void ShowChat(bool enabled) {
        engine::Log::Write(enabled ? "ChatManager: the chat is not built yet; would show the chat window"
                                   : "ChatManager: the chat is not built yet; would hide the chat window");
    }

    void OnDestroy() override { engine::Persistent<ChatManager>::Release(this); }
};

}  // namespace Kestrune
