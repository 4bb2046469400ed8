#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/object/ObjectRuntime.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

struct Walk {
    Vector2 point;
    std::vector<RaycastResult>* out;
    int depth = 0;
};

struct Inherited {
    int sortingOrder;
    Ref<Camera> camera;
    bool blocks;   // the canvas groups above let hits land here
    bool inMask;   // the point lies inside every mask above
};

// Updates the state for the components of `go`; false when its subtree is not drawn at all.
bool Enter(const GameObject* go, Inherited& s, Vector2 point) {
    if (auto* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return false;
        if (c->overrideSorting) s.sortingOrder = c->sortingOrder;
    }
    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        s.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (s.blocks && g->blocksRaycasts);
    }
    if (auto* m = go->GetComponent<Mask>(); m && m->enabled())
        if (auto* rt = go->rectTransform(); rt && !rt->WorldRect().Contains(point)) s.inMask = false;
    return true;
}

void Visit(GameObject* go, Inherited s, Walk& w) {
    if (!go->activeInHierarchy() || !Enter(go, s, w.point)) return;
    int depth = ++w.depth;
    if (s.blocks && s.inMask)
        if (RectTransform* rt = go->rectTransform(); rt && rt->WorldRect().Contains(w.point))
            for (auto* g : go->GetComponents<Graphic>())
                if (g->enabled() && g->raycastTarget) {
                    RaycastResult r;
                    r.gameObject = go;
                    r.sortingOrder = s.sortingOrder;
                    r.depth = depth;
                    r.screenPosition = w.point;
                    r.worldPosition = Vector3(w.point);
                    r.worldNormal = {0, 0, -1};
                    r.eventCamera = s.camera;
                    w.out->push_back(r);
                    break;
                }
    for (size_t i = 0; i < go->childCount(); ++i) Visit(go->child(i), s, w);
}

}  // namespace

std::vector<int> UiRaycaster::HierarchyPath(const GameObject* go, const std::vector<GameObject*>& roots) {
    std::vector<int> path;
    const GameObject* g = go;
    for (; g->parent(); g = g->parent()) path.push_back(g->transform()->GetSiblingIndex());
    auto it = std::find(roots.begin(), roots.end(), g);
    path.push_back(int(it - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

void UiRaycaster::Raycast(Vector2 p, std::vector<RaycastResult>& out) {
    if (p.x < 0 || p.y < 0 || p.x > float(Screen::width()) || p.y > float(Screen::height())) return;
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) roots.push_back(c);
    auto sceneRoots = ObjectRuntime::Current().AllRoots();
    std::vector<std::pair<std::vector<int>, Canvas*>> ordered;
    for (Canvas* c : roots) ordered.emplace_back(HierarchyPath(c->gameObject(), sceneRoots), c);
    std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });

    std::vector<RaycastResult> hits;
    Walk w{p, &hits};
    for (auto& [path, c] : ordered) {
        Inherited s{c->sortingOrder, c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera : Ref<Camera>{},
                    true, true};
        // Groups above the canvas object still count.
        if (GameObject* parent = c->gameObject()->parent()) s.blocks = GroupsBlockRaycasts(parent);
        Visit(c->gameObject(), s, w);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    out.insert(out.end(), hits.begin(), hits.end());
}

}  // namespace engine
