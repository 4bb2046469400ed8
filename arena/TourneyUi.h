/*
 * Small inline helpers that empty a container, copy a width onto a row and build the dropdowns and
 * checkboxes. They keep no state, and the first three accept null, so callers can pass on whatever
 * a lookup gave them.
 */
#pragma once
// Building pieces the tourney popup and its tabs share; internal to arena/.
#include <string>

#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Kestrune::TourneyUi {

inline void DestroyChildren(engine::Transform* content) {
    if (!content) return;
    // The index walks forward over a live child count, so the loop relies on `Destroy` leaving the
    // child list as it is until the loop has ended.
    for (int i = 0; i < content->childCount(); ++i) engine::Object::Destroy(content->GetChild(i)->gameObject());
}

// Returns 0 when there is no rect to measure. `FitWidth` ignores a width of 0, so a row fitted to
// such a container keeps its own width.
inline float Width(const engine::Transform* of) {
    auto* rect = of ? of->gameObject()->rectTransform() : nullptr;
    return rect ? rect->sizeDelta.x : 0;
}

inline void FitWidth(engine::GameObject* row, float width) {
    if (auto* rect = row ? row->rectTransform() : nullptr; rect && width > 0) rect->sizeDelta.x = width;
}

// A chooser whose caption is its label.
inline engine::Dropdown* AddDropdown(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                     engine::Vector2 size) {
    auto* go = UiBuild::Child(parent, name, at, size);
    UiBuild::AddImage(go, UiBuild::kButton);
    auto* chooser = go->AddComponent<engine::Dropdown>();
    chooser->captionText = UiBuild::AddText(UiBuild::Stretched(go, "Label"), "", 44);
    return chooser;
}

// A checkbox: a box with its mark and a label beside it; starts off.
inline engine::Toggle* AddToggle(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                 const std::string& label) {
    auto* go = UiBuild::Child(parent, name, at, {420, 90});
    // A nearly invisible image covers the whole 420 by 90 area. Measured from the centre, the box
    // spans -200 to -120 and the label -110 to 210, which is the right edge.
    UiBuild::AddImage(go, {0, 0, 0, 0.01f});
    auto* box = UiBuild::Child(go, "Box", {-160, 0}, {80, 80});
    UiBuild::AddImage(box, UiBuild::kButton, false);
    auto* mark = UiBuild::Child(box, "Checkmark", {0, 0}, {50, 50});
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->graphic = UiBuild::AddImage(mark, engine::Color::green(), false);
    UiBuild::AddText(UiBuild::Child(go, "Label", {50, 0}, {320, 80}), label, 36);
    // Comes after `graphic` is assigned, so the toggle already has its mark when it takes the off
    // state.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace Kestrune::TourneyUi
