/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. The list is a service
 * of the current Application; OnEnable and OnDisable maintain it, and ForceUpdateCanvases walks it
 * to size the roots before layouts are rebuilt, so that layout groups work from current sizes.
 */
#include "engine/ui/Canvas.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
struct ActiveCanvasList {
    std::vector<Ref<Canvas>> canvases;
};
ActiveCanvasList& Registry() { return Application::Current().Service<ActiveCanvasList>(); }
}  // namespace

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

// Does not stop at the first canvas found: each enabled one higher up replaces it, so the
// outermost wins. Disabled canvases are skipped.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

// Recursion through the nearest enabled canvas above ends at the first one that overrides sorting,
// or at the root.
int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c->EffectiveSortingOrder();
    return sortingOrder;
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    Vector2 screen = Screen::size();
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative scales, before the
    // divisions below.
    if (!(scale > 0)) scale = 1;
    scaleFactor_ = scale;
    rt->pivot = {0.5f, 0.5f};
    // Size and scale cancel out: a 1080x2400 screen at scale 0.75 gives a 1440x3200 rectangle,
    // which localScale brings back to 1080x2400 pixels.
    rt->sizeDelta = {screen.x / scale, screen.y / scale};
    rt->localScale = {scale, scale, 1};
    rt->localRotation = Quaternion::identity();
    rt->SetPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : ActiveCanvases()) c->UpdateRootRect();
    LayoutRebuilder::RebuildAll();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    auto& list = Registry().canvases;
    // Dead references must go first, because the loop below dereferences each entry.
    std::erase_if(list, [](const Ref<Canvas>& r) { return !r; });
    std::vector<Canvas*> out;
    for (auto& r : list)
        if (r->isActiveAndEnabled()) out.push_back(r.Get());
    return out;
}

void Canvas::OnEnable() {
    Application::Current().Service<EventSystem>();  // a shown canvas takes input from now on
    Registry().canvases.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase_if(Registry().canvases, [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
