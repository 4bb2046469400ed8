#include "widgets/PopupUseItem.h"

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void PopupUseItem::PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> item, const std::string& message,
                                    const std::string& buttonText, UseItemTypes actionType) {
    Item = std::move(item);
    afterUseEvent.RemoveAllListeners();
    if (Message) Message->SetText(message);
    if (!buttonText.empty() && this->buttonText) this->buttonText->SetText(buttonText);
    engine::Log::Write("PopupUseItem: using and buying items are not built yet; shown '" +
                       (Item ? Item->type : std::string()) + "'");
    if (!ExitButton) return;
    engine::Ref<PopupUseItem> self(this);
    ExitButton->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupUseItem(const std::string& name) {
    auto* root = engine::GameObject::CreateUI(name);
    auto* popup = root->AddComponent<PopupUseItem>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1000});
    UiBuild::Child(window, "ItemPosition", {0, 270}, {300, 300});
    popup->Message = UiBuild::AddText(UiBuild::Child(window, "Message", {0, -30}, {1100, 260}), "", 48);
    engine::Text* label = nullptr;
    popup->UseButton = PopupFrame::AddButton(window, "UseButton", {0, -360}, "Use", &label);
    popup->buttonText = label;
    auto* exit = UiBuild::Child(window, "ExitButton", {530, 430}, {110, 110});
    UiBuild::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    popup->ExitButton = exit->AddComponent<engine::Button>();
    return root;
}

}  // namespace

void RegisterPopupUseItemTemplates() {
    for (const char* name : {"PopupUseItem", "PopUpUseItem", "PopupUSeItem"})
        engine::Resources::Register(std::string("_Popups/") + name, [name] { return BuildPopupUseItem(name); });
}

}  // namespace Kestrune
