/*
 * Defines the chat hooks with defaults that need no chat client: CheckChat only logs.
 */
#include "core/hooks/ChatHooks.h"

#include "engine/log/Log.h"

namespace Kestrune {

engine::Hook<void(BaseScene&, bool)> ChatHooks::CheckChat{[](BaseScene&, bool needed) {
    engine::Log::Write(needed ? "ChatManager: the chat is not built yet; would show the chat window"
                              : "ChatManager: the chat is not built yet; would hide the chat window");
}};

// Silent by default, since there is no connection to close.
engine::Hook<void()> ChatHooks::CloseChat{[] {}};

}  // namespace Kestrune
