/*
 * Sizes a vertical list and works out where to scroll it. TopOf and BottomOf each run Fit first
 * and then turn a row's place into a content position; they move nothing and leave applying the
 * result to the caller. Content must be a child of the viewport and each row a direct child of
 * content, since heights and positions are read through those parents.
 */
#include "widgets/ScrollList.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Kestrune::ScrollList {
namespace {

float ViewHeight(const engine::Transform* content) {
    const engine::Transform* parent = content ? content->parent() : nullptr;
    const engine::RectTransform* view = parent ? parent->gameObject()->rectTransform() : nullptr;
    return view ? view->rect().height : 0;
}

// A position within the list's travel: a clamped scroll view never shows space past its last row.
float Within(const engine::Transform* content, float position) {
    const engine::RectTransform* rect = content ? content->gameObject()->rectTransform() : nullptr;
    // Content 1000 high in a view of 400 can travel 600, so a position of 750 becomes 600 and -20
    // becomes 0.
    const float travel = rect ? std::max(0.0f, rect->sizeDelta.y - ViewHeight(content)) : 0;
    return std::clamp(position, 0.0f, travel);
}

}  // namespace

engine::ScrollRect* MakeVertical(engine::GameObject* scroll, engine::GameObject* viewport, engine::GameObject* content) {
    if (!scroll || !viewport || !content) return nullptr;
    engine::RectTransform* rect = content->rectTransform();
    // With both anchors and the pivot at the top centre, added height grows downwards and
    // sizeDelta.y is the full height, which Within relies on.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({0, 0});
    auto* scroller = scroll->AddComponent<engine::ScrollRect>();
    scroller->content = rect;
    scroller->viewport = viewport->rectTransform();
    scroller->horizontal = false;
    scroller->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroller;
}

void Fit(engine::Transform* content) {
    engine::RectTransform* rect = content ? content->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    auto* group = content->gameObject()->GetComponent<engine::LayoutGroup>();
    const float needed = group ? group->PreferredSize(1) : rect->sizeDelta.y;
    // Rows needing 250 in a view of 400 give 400; the rebuild after it places the rows again in
    // the new height.
    rect->sizeDelta.y = std::max(ViewHeight(content), needed);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

float TopOf(engine::Transform* content, const engine::Component* row) {
    Fit(content);
    return row ? Within(content, -row->transform()->localPosition.y) : 0;
}

float BottomOf(engine::Transform* content, const engine::Component* row) {
    Fit(content);
    const engine::RectTransform* rect = row ? row->gameObject()->rectTransform() : nullptr;
    if (!rect) return 0;
    // Rows hang from the list's top: the row's bottom lies the pivot's share of its height below it.
    const float bottom = -rect->localPosition.y + rect->rect().height * rect->pivot.y;
    // A row 100 high with its pivot in the middle at y -850 ends at 900, so a view of 400 gives
    // 500. A row within the first screen gives a negative value, which becomes 0.
    return Within(content, bottom - ViewHeight(content));
}

}  // namespace Kestrune::ScrollList
