#include "core/login/PopupPassword.h"

#include "core/controller/BaseScene.h"
#include "core/login/AccountPopups.h"
#include "core/popups/AlertParts.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupPassword() {
    auto* root = engine::GameObject::CreateUI("PopupPassword");
    auto* popup = root->AddComponent<PopupPassword>();
    auto* window = AccountPopups::BuildWindow(popup, root, {1200, 800}, "Password");
    popup->inputField = AccountPopups::AddInputField(window, "InputField", {0, 60}, "Password", true);
    engine::Text* label = nullptr;
    popup->button = AlertParts::MakeMenuButton(window, "Button", {0, -220}, &label);
    return root;
}

}  // namespace

void RegisterPopupPasswordTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupPassword",
                                [] { return BuildPopupPassword(); });
}

}  // namespace Kestrune
