#include "core/PopupFrame.h"

#include "core/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune::PopupFrame {

namespace {
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kWindow{0.16f, 0.13f, 0.11f, 1};
constexpr engine::Color kButton{0.55f, 0.36f, 0.12f, 1};
}  // namespace

engine::GameObject* Build(Popup* popup, engine::GameObject* root, engine::Vector2 windowSize) {
    root->rectTransform()->Stretch();
    UiBuild::AddImage(root, kDim);
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = UiBuild::Child(root, "Window", {0, 0}, windowSize);
    UiBuild::AddImage(window, kWindow);
    return window;
}

engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position, std::string text,
                          engine::Text** label) {
    auto* go = UiBuild::Child(parent, std::move(name), position, {480, 160});
    UiBuild::AddImage(go, kButton);
    auto* button = go->AddComponent<engine::Button>();
    engine::Text* made = UiBuild::AddText(UiBuild::Child(go, "Text", {0, 0}, {440, 140}), std::move(text), 56);
    if (label) *label = made;
    return button;
}

}  // namespace Kestrune::PopupFrame
