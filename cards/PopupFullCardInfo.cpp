#include "cards/PopupFullCardInfo.h"

#include <string>

#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void PopupFullCardInfo::PopulateWithCardInfo(std::shared_ptr<Kestrune::CardRuntime> card) {
    engine::Log::Write("PopupFullCardInfo: the card detail is not built yet; would show card type " +
                       std::to_string(card ? card->CardTypeId() : 0));
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupFullCardInfo(const std::string& name) {
    auto* root = engine::GameObject::CreateUI(name);
    auto* popup = root->AddComponent<PopupFullCardInfo>();
    auto* window = PopupFrame::Build(popup, root, {1300, 2000});
    popup->CloseButton = PopupFrame::AddButton(window, "CloseButton", {0, -880}, "Close");
    engine::Ref<PopupFullCardInfo> self(popup);
    popup->CloseButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupFullCardInfoTemplates() {
    for (const char* name : {"PopUpCardInfo", "PopupCardInfo"})
        engine::Resources::Register(std::string("_Popups/") + name, [name] { return BuildPopupFullCardInfo(name); });
}

}  // namespace Kestrune
