#pragma once
// The worlds screens' rows and columns: children keep the sizes their templates give them and are
// only placed one after another, `spacing` apart.
#include "engine/object/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Kestrune::WorldsLayout {

template <class Group>
Group* Line(engine::GameObject* go, float spacing, engine::TextAnchor alignment) {
    auto* group = go->AddComponent<Group>();
    group->spacing = spacing;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = alignment;
    return group;
}

inline engine::VerticalLayoutGroup* Column(engine::GameObject* go, float spacing) {
    return Line<engine::VerticalLayoutGroup>(go, spacing, engine::TextAnchor::UpperCenter);
}
inline engine::HorizontalLayoutGroup* Row(engine::GameObject* go, float spacing) {
    return Line<engine::HorizontalLayoutGroup>(go, spacing, engine::TextAnchor::MiddleCenter);
}

}  // namespace Kestrune::WorldsLayout
