/*
 * Finds which UI objects lie under a point, the top one first. Raycast walks the root canvases for
 * one point, while UiHitTest walks them once, stores each target's rectangle and mask clip in a
 * grid and answers TopAt from it. Both share Enter for inherited state and HitBefore for order,
 * but each has its own walk, so a rule changed in one must be changed in the other to keep the
 * answers alike. A UiHitTest reflects the layout at its construction and must be built anew after
 * objects move, change or go away.
 */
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

struct RaycastWalk {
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
        // A group that ignores its parents replaces the inherited value, so hits can land again
        // below a group that lets them through. Otherwise one false on the way down keeps `blocks`
        // false.
        s.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (s.blocks && g->blocksRaycasts);
    }
    // The mask's own object is clipped too, as the state changes before its graphics are looked
    // at. Nothing further down sets inMask back to true.
    if (auto* m = go->GetComponent<Mask>(); m && m->enabled())
        if (auto* rt = go->rectTransform(); rt && !rt->WorldRect().Contains(point)) s.inMask = false;
    return true;
}

// `s` is a copy, so a change made by Enter reaches the children but not the siblings; `w` is
// shared, so depth keeps counting across subtrees and canvases.
void Visit(GameObject* go, Inherited s, RaycastWalk& w) {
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
                    // One hit per object is enough, however many graphics it has.
                    break;
                }
    for (size_t i = 0; i < go->childCount(); ++i) Visit(go->child(i), s, w);
}

// The root canvases a hit can land on, in drawing order.
std::vector<Canvas*> OrderedRootCanvases() {
    auto sceneRoots = ObjectRuntime::Current().AllRoots();
    std::vector<std::pair<std::vector<int>, Canvas*>> ordered;
    // World-space canvases are left out. Sorting order plays no part here: the path order fixes
    // the depth count, which then decides between hits of equal sorting order.
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace)
            ordered.emplace_back(UiRaycaster::HierarchyPath(c->gameObject(), sceneRoots), c);
    std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& [path, c] : ordered) out.push_back(c);
    return out;
}

Inherited AtCanvas(Canvas* c) {
    Inherited s{c->sortingOrder, c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera : Ref<Camera>{}, true,
                true};
    // Groups above the canvas object still count.
    if (GameObject* parent = c->gameObject()->parent()) s.blocks = GroupsBlockRaycasts(parent);
    return s;
}

bool HitBefore(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

// The same walk as Visit, for every point at once: a mask becomes a clip rectangle.
struct SnapshotWalk {
    struct Found {
        RaycastResult order;
        Rect rect, clip;
        bool clipped;
    };
    std::vector<Found> found;
    int depth = 0;

    void Visit(GameObject* go, Inherited s, Rect clip, bool clipped) {
        // Only inMask depends on the point, and this walk uses `clip` in its place, so a default
        // point will do.
        if (!go->activeInHierarchy() || !Enter(go, s, {})) return;
        if (auto* m = go->GetComponent<Mask>(); m && m->enabled())
            if (auto* rt = go->rectTransform()) {
                Rect r = rt->WorldRect();
                // Nested masks narrow the clip to their overlap. Masks that do not meet leave a
                // negative width or height, and the UiHitTest constructor then drops the target.
                if (clipped) {
                    float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
                    float x1 = std::min(clip.x + clip.width, r.x + r.width);
                    float y1 = std::min(clip.y + clip.height, r.y + r.height);
                    clip = {x0, y0, x1 - x0, y1 - y0};
                } else {
                    clip = r;
                }
                clipped = true;
            }
        int d = ++depth;
        if (s.blocks)
            if (RectTransform* rt = go->rectTransform())
                for (auto* g : go->GetComponents<Graphic>())
                    if (g->enabled() && g->raycastTarget) {
                        Found f;
                        f.order.gameObject = go;
                        f.order.sortingOrder = s.sortingOrder;
                        f.order.depth = d;
                        f.rect = rt->WorldRect();
                        f.clip = clip;
                        f.clipped = clipped;
                        found.push_back(f);
                        break;
                    }
        for (size_t i = 0; i < go->childCount(); ++i) Visit(go->child(i), s, clip, clipped);
    }
};

constexpr int kCells = 32;  // per side

}  // namespace

std::vector<int> UiRaycaster::HierarchyPath(const GameObject* go, const std::vector<GameObject*>& roots) {
    std::vector<int> path;
    const GameObject* g = go;
    // Indices are collected from the object up and then reversed: child 1 of child 0 of root 3
    // gives {3, 0, 1}. A root missing from the list gets the index after the last.
    for (; g->parent(); g = g->parent()) path.push_back(g->transform()->GetSiblingIndex());
    auto it = std::find(roots.begin(), roots.end(), g);
    path.push_back(int(it - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

void UiRaycaster::Raycast(Vector2 p, std::vector<RaycastResult>& out) {
    if (p.x < 0 || p.y < 0 || p.x > float(Screen::width()) || p.y > float(Screen::height())) return;
    // Sorted apart from `out`, whose earlier entries keep their place.
    std::vector<RaycastResult> hits;
    RaycastWalk w{p, &hits};
    for (Canvas* c : OrderedRootCanvases()) Visit(c->gameObject(), AtCanvas(c), w);
    std::stable_sort(hits.begin(), hits.end(), HitBefore);
    out.insert(out.end(), hits.begin(), hits.end());
}

UiHitTest::UiHitTest() {
    width_ = float(Screen::width());
    height_ = float(Screen::height());
    // At least 1, so CellOf does not divide by zero for a screen of no size.
    cellWidth_ = std::max(1.0f, width_ / kCells);
    cellHeight_ = std::max(1.0f, height_ / kCells);
    SnapshotWalk walk;
    for (Canvas* c : OrderedRootCanvases()) walk.Visit(c->gameObject(), AtCanvas(c), {}, false);
    std::stable_sort(walk.found.begin(), walk.found.end(),
                     [](const auto& a, const auto& b) { return HitBefore(a.order, b.order); });
    cells_.assign(size_t(kCells) * kCells, {});
    // Targets are added top first, so each cell's list of indices is top first as well, which
    // TopAt relies on.
    for (const auto& f : walk.found) {
        Rect area = f.rect;
        float x0 = std::max(area.x, 0.0f), y0 = std::max(area.y, 0.0f);
        float x1 = std::min(area.x + area.width, width_), y1 = std::min(area.y + area.height, height_);
        if (f.clipped) {
            x0 = std::max(x0, f.clip.x);
            y0 = std::max(y0, f.clip.y);
            x1 = std::min(x1, f.clip.x + f.clip.width);
            y1 = std::min(y1, f.clip.y + f.clip.height);
        }
        if (x1 < x0 || y1 < y0) continue;  // no point of the screen reaches it
        const auto index = uint32_t(targets_.size());
        targets_.push_back({f.rect, f.clip, f.clipped, f.order.gameObject.Get()});
        for (int cy = CellOf(y0, cellHeight_, kCells); cy <= CellOf(y1, cellHeight_, kCells); ++cy)
            for (int cx = CellOf(x0, cellWidth_, kCells); cx <= CellOf(x1, cellWidth_, kCells); ++cx)
                cells_[size_t(cy) * kCells + cx].push_back(index);
    }
}

// On a screen 1920 wide a cell is 60 wide: 130 / 60 gives column 2, and the right edge gives 32,
// clamped to 31.
int UiHitTest::CellOf(float v, float cell, int count) const {
    return std::clamp(int(v / cell), 0, count - 1);
}

GameObject* UiHitTest::TopAt(Vector2 p) const {
    if (p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return nullptr;
    const auto& cell = cells_[size_t(CellOf(p.y, cellHeight_, kCells)) * kCells + CellOf(p.x, cellWidth_, kCells)];
    for (uint32_t i : cell) {
        const Target& t = targets_[i];
        // Sharing a cell does not mean containing the point, so the rectangle and clip are tested
        // exactly here.
        if (t.rect.Contains(p) && (!t.clipped || t.clip.Contains(p))) return t.object;
    }
    return nullptr;
}

}  // namespace engine
