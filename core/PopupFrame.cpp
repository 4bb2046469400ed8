/*
 * Supplies the parts that popup builders share: the dimmed root with its window, labelled buttons,
 * and rows with the icons that go into them. Both icon functions go through Instantiated, which
 * creates the object and finds the wanted icon in it, and then fill that icon. One template serves
 * both icon kinds because each call switches on just the kind it needs.
 */
#include "core/PopupFrame.h"

#include "core/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "widgets/RewardIconUI.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune::PopupFrame {

namespace {
using UiBuild::kButton;
using UiBuild::kDim;
using UiBuild::kWindow;

// Both icons start switched off, so an instance shows nothing until Instantiated turns one of them
// on. The root has no parent here; the instance gets its parent later.
engine::GameObject* BuildRewardIcon() {
    auto* root = UiBuild::Child(nullptr, "PopupRewardIcon", {0, 0}, {240, 300});
    UI_ResourceIcon::Build(root, "ResourceIcon")->gameObject()->SetActive(false);
    RewardIconUI::Build(root, "RewardIcon")->gameObject()->SetActive(false);
    return root;
}

// The instance, with its icon of type T switched on; null when the template has none.
template <class T>
engine::GameObject* Instantiated(const engine::Template& prefab, engine::Transform* parent, T*& icon) {
    // An empty template gives no object, which then takes the same path as an object without the
    // icon: a log line and null.
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    // The true includes inactive children, without which the icons, off in the template, would not
    // be found. T comes from the type of the caller's pointer.
    icon = go ? go->GetComponentInChildren<T>(true) : nullptr;
    if (!icon) {
        engine::Log::Write("PopupFrame: the reward icon template '" + prefab.path() + "' has no icon; reward not shown");
        // An instance without the icon is destroyed again, so that no empty object stays in the
        // parent.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    icon->gameObject()->SetActive(true);
    return go;
}
}  // namespace

// The popup must already be a component of the root, and the root a UI object with a
// RectTransform. Callers place their widgets in the returned window, not in the root.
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
    // The label is 440 by 140 in a button of 480 by 160, which leaves 20 at each side and 10 above
    // and below.
    engine::Text* made = UiBuild::AddText(UiBuild::Child(go, "Text", {0, 0}, {440, 140}), std::move(text), 56);
    if (label) *label = made;
    return button;
}

engine::Transform* AddRewardRow(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                engine::Vector2 size) {
    auto* row = UiBuild::Child(parent, std::move(name), position, size);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Three icons 240 wide with two gaps of 30 take up 780.
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    return row->transform();
}

void RegisterRewardIconTemplate() { engine::Resources::Register(kRewardIconPath, BuildRewardIcon); }

// Returns null when no icon could be made, and the resource is then dropped unused.
engine::GameObject* AddResourceIcon(const engine::Template& prefab, engine::Transform* parent,
                                    std::shared_ptr<ResourceRuntime> resource) {
    UI_ResourceIcon* icon = nullptr;
    engine::GameObject* go = Instantiated(prefab, parent, icon);
    if (!go) return nullptr;
    icon->PopulateWithInfo(std::move(resource), false, false, true, true, true);
    icon->ShowBackground(false);
    return go;
}

// The flag picks which of the icon's two fills receives the resource; the shared pointer is moved
// into that one.
engine::GameObject* AddRewardIcon(const engine::Template& prefab, engine::Transform* parent,
                                  std::shared_ptr<ResourceRuntime> resource, bool asItem) {
    RewardIconUI* icon = nullptr;
    engine::GameObject* go = Instantiated(prefab, parent, icon);
    if (!go) return nullptr;
    if (asItem) icon->PopulateWithResourceInfo(std::move(resource));
    else icon->PopulateWithInfo(std::move(resource));
    return go;
}

}  // namespace Kestrune::PopupFrame
