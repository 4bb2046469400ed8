/*
 * Makes the shared skeleton of a popup and the icons of its reward lists. Build, AddButton and
 * AddRewardRow put together plain UI objects and hand back the part the caller goes on working
 * with. The two icon functions follow one path: copy the template under the parent, let a hook
 * fill the copy, and keep the copy if the hook reports success. Callers get null for an icon that
 * could not be made, so they have to test the result before using it.
 */
#include "core/popups/PopupFrame.h"

#include <functional>

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Kestrune::PopupFrame {

namespace {
using UiBuild::kButton;
using UiBuild::kDim;
using UiBuild::kWindow;

// The instance, with the icon the fill switched on; null when the template has none.
engine::GameObject* Instantiated(const engine::Template& prefab, engine::Transform* parent,
                                 const std::function<bool(engine::GameObject*)>& fill) {
    // An empty template is not instantiated; go stays null and takes the same failure path as a
    // copy without an icon.
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    if (!go || !fill(go)) {
        engine::Log::Write("PopupFrame: the reward icon template '" + prefab.path() + "' has no icon; reward not shown");
        // The copy already hangs under the parent, so leaving it would show an unfilled icon in
        // the row.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    return go;
}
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
    // Callers that never change the text pass no label pointer, so it is tested before the write.
    if (label) *label = made;
    return button;
}

engine::Transform* AddRewardRow(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                engine::Vector2 size) {
    auto* row = UiBuild::Child(parent, std::move(name), position, size);
    // The layout group places the children, so an icon needs no position of its own, just the
    // returned transform as its parent.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    return row->transform();
}

engine::Hook<bool(engine::GameObject*, std::shared_ptr<ResourceRuntime>)> FillResourceIcon{
    "PopupFrame: the widgets are not registered; no resource icon to fill"};
engine::Hook<bool(engine::GameObject*, std::shared_ptr<ResourceRuntime>, bool)> FillRewardIcon{
    "PopupFrame: the widgets are not registered; no reward icon to fill"};

engine::GameObject* AddResourceIcon(const engine::Template& prefab, engine::Transform* parent,
                                    std::shared_ptr<ResourceRuntime> resource) {
    // Capturing by reference is enough, because Instantiated calls the filler before it returns
    // and does not keep it.
    return Instantiated(prefab, parent, [&](engine::GameObject* go) { return FillResourceIcon(go, resource); });
}

engine::GameObject* AddRewardIcon(const engine::Template& prefab, engine::Transform* parent,
                                  std::shared_ptr<ResourceRuntime> resource, bool asItem) {
    return Instantiated(prefab, parent, [&](engine::GameObject* go) { return FillRewardIcon(go, resource, asItem); });
}

}  // namespace Kestrune::PopupFrame
