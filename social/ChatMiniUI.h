#pragma once
// The small chat ticker a scene shows: the current channel's last lines and a button that opens
// the chat popup. Behaviour lives in ChatManager.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ChatMiniUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "_Chat/ChatMiniUI";

    engine::Ref<engine::Text> MiniText;  // rich text
    engine::Ref<engine::Button> openButton;
};

namespace Kestrune {
void RegisterChatMiniUITemplate();
}
