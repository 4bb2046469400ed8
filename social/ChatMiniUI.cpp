/*
 * Registers a builder that assembles the chat ticker in code and hands its text and button to the
 * ChatMiniUI fields.
 */
#include "social/ChatMiniUI.h"

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"

namespace Kestrune {

void RegisterChatMiniUITemplate() {
    engine::Resources::Register(ChatMiniUI::kTemplate, [] {
        auto* root = engine::GameObject::CreateUI("ChatMiniUI");
        root->rectTransform()->sizeDelta = {1300, 260};
        auto* mini = root->AddComponent<ChatMiniUI>();
        UiBuild::AddImage(root, UiBuild::kDim, false);
        auto* text = UiBuild::AddText(UiBuild::Child(root, "MiniText", {-80, 0}, {1100, 240}), "", 32);
        // New lines are appended at the end of the text, so anchoring it at the bottom keeps the
        // latest ones in view.
        text->alignment = engine::TextAnchor::LowerLeft;
        mini->MiniText = text;
        auto* open = UiBuild::Child(root, "OpenChat", {570, 0}, {140, 140});
        UiBuild::AddImage(open, UiBuild::kButton);
        mini->openButton = open->AddComponent<engine::Button>();
        return root;
    });
}

}  // namespace Kestrune
