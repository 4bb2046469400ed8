/*
 * Answers path and label lookups, lists what is drawn, and explains in a sentence why a control
 * cannot be pressed, dragged or dropped on. Lookups walk the hierarchy, compare paths or texts,
 * and rank several candidates by layer and by WhyNotClickable. That check goes from simple facts
 * (active, canvas, rectangle) to a hit test at the touch point, and an empty string means no
 * obstacle. Code that tests many controls builds one UiHitTest and passes it down; without one, or
 * when it has no hit, WhyNotReachable raycasts through the EventSystem.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/object/ObjectRuntime.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

// Visits a parent before its children, so results come in hierarchy order. The callback cannot
// skip a subtree, which Visible needs and therefore recurses by itself.
void Walk(GameObject* go, const std::function<void(GameObject*)>& f) {
    f(go);
    for (size_t i = 0; i < go->childCount(); ++i) Walk(go->child(i), f);
}

void WalkAll(GameObject* root, const std::function<void(GameObject*)>& f) {
    if (root) { Walk(root, f); return; }
    for (GameObject* r : ObjectRuntime::Current().AllRoots()) Walk(r, f);
}

// The views point into `path`, so its characters must outlive the result. The `<=` in the loop
// gives an empty last part for a trailing slash ("a/" becomes "a" and "") and one empty part for
// an empty path.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

// Compares from the last part upward: for "Popup/ButtonOk" the object must be named ButtonOk and
// its parent Popup. After the loop g is the parent of the first part's object, so an anchored path
// needs it to be null.
bool MatchesPath(const GameObject* go, const std::vector<std::string_view>& parts, bool anchored) {
    const GameObject* g = go;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!g || g->name != parts[i]) return false;
        g = g->parent();
    }
    return !anchored || g == nullptr;
}

// A click handler wins over a pointer-down handler even when the latter sits nearer, because the
// second lookup runs only when the first finds nothing.
GameObject* PressHandlerOf(GameObject* go) {
    if (auto* h = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go)) return h;
    return ExecuteEvents::GetEventHandler<IPointerDownHandler>(go);
}

// Why the object is not drawn on a canvas; empty when it is.
std::string CanvasProblem(const GameObject* go) {
    bool any = false;
    // The walk goes on past the nearest canvas, since a disabled canvas further up counts too.
    for (const GameObject* g = go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) {
            if (!c->enabled()) return "its canvas '" + UiQuery::PathOf(g) + "' is disabled";
            any = true;
        }
    return any ? "" : "it is not on a canvas";
}

// The first group above (as the groups combine) for which `bad` holds.
const CanvasGroup* GroupAbove(const GameObject* go, bool (*bad)(const CanvasGroup&)) {
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // The group is tested before its ignoreParentGroups flag, so a group that cuts off its
            // parents still counts itself. A disabled group does neither.
            if (bad(*group)) return group;
            if (group->ignoreParentGroups) return nullptr;
        }
    return nullptr;
}

float GroupAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            a *= group->alpha;
            if (group->ignoreParentGroups) return a;
        }
    return a;
}

bool Drawn(const Graphic* g) {
    return g->isActiveAndEnabled() && CanvasProblem(g->gameObject()).empty() &&
           g->color.a * GroupAlpha(g->gameObject()) > 0.001f;
}

// Rectangles that do not meet give a zero or negative size: spans 0 to 10 and 20 to 30 give x0 =
// 20, x1 = 10 and width -10. Callers must test the size before using the result.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The centre of the part of the object a player can touch; false (with the reason) when none.
bool TouchPoint(GameObject* go, Vector2& point, std::string& why) {
    // The screen cuts first, then each enabled mask above. With a screen 1000 wide, a rectangle
    // from x 900 to 1100 keeps 900 to 1000, and its centre x is 950. `point` is written only on
    // success and `why` only on failure.
    RectTransform* rt = go->rectTransform();
    if (!rt) { why = "it has no rectangle"; return false; }
    Rect r = Intersect(rt->WorldRect(), {0, 0, float(Screen::width()), float(Screen::height())});
    if (r.width <= 0 || r.height <= 0) { why = "it is off screen"; return false; }
    for (GameObject* g = go->parent(); g; g = g->parent())
        if (auto* m = g->GetComponent<Mask>(); m && m->enabled() && g->rectTransform()) {
            r = Intersect(r, g->rectTransform()->WorldRect());
            if (r.width <= 0 || r.height <= 0) {
                why = "it lies outside the mask '" + UiQuery::PathOf(g) + "'";
                return false;
            }
        }
    point = r.center();
    return true;
}

bool Within(const GameObject* go, const GameObject* root) {
    for (const GameObject* g = go; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// The text a control is listed by: the first drawn, non-empty text at or below it.
const Text* LabelOf(const GameObject* control) {
    for (auto* t : control->GetComponentsInChildren<Text>())
        if (Drawn(t) && !t->VisibleText().empty()) return t;
    return nullptr;
}

// What is drawn as one piece: the child of the root canvas that holds the object (a popup, a
// panel of the scene), or the object's root off a canvas.
const GameObject* LayerOf(const GameObject* go) {
    const GameObject* top = nullptr;
    if (auto* canvas = go->GetComponentInParent<Canvas>(true))
        if (Canvas* root = canvas->rootCanvas()) top = root->gameObject();
    const GameObject* g = go;
    while (g->parent() && g->parent() != top) g = g->parent();
    return g;
}

// Controls in hierarchy order, reordered by layer: the layer drawn on top first (a popup over the
// scene); within one layer they keep their order, so the rows of a list go in reading order.
void OrderByLayer(std::vector<GameObject*>& controls) {
    std::vector<GameObject*> layers;
    // Serves first as the set of layers already met, then holds each layer's place after sorting.
    std::unordered_map<const GameObject*, size_t> rank;
    for (GameObject* c : controls)
        if (rank.emplace(LayerOf(c), 0).second) layers.push_back(const_cast<GameObject*>(LayerOf(c)));
    UiQuery::SortTopFirst(layers);
    for (size_t i = 0; i < layers.size(); ++i) rank[layers[i]] = i;
    std::stable_sort(controls.begin(), controls.end(),
                     [&](GameObject* a, GameObject* b) { return rank[LayerOf(a)] < rank[LayerOf(b)]; });
}

std::string AtText(Vector2 p) {
    std::ostringstream s;
    s << " at (" << p.x << ", " << p.y << ")";
    return s.str();
}

}  // namespace

std::string UiQuery::PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* g = go; g; g = g->parent()) path = g->name + (path.empty() ? "" : "/" + path);
    return path;
}

GameObject* UiQuery::Find(std::string_view path) {
    bool anchored = !path.empty() && path.front() == '/';
    auto parts = Split(anchored ? path.substr(1) : path);
    GameObject *active = nullptr, *inactive = nullptr;
    // The walk cannot stop early, so once an active match is found the later calls return at once.
    // The first inactive match is kept as the fallback.
    WalkAll(nullptr, [&](GameObject* go) {
        if (active || !MatchesPath(go, parts, anchored)) return;
        if (go->activeInHierarchy()) active = go;
        else if (!inactive) inactive = go;
    });
    return active ? active : inactive;
}

GameObject* UiQuery::FindPressable(std::string_view path) {
    bool anchored = !path.empty() && path.front() == '/';
    auto parts = Split(anchored ? path.substr(1) : path);
    std::vector<GameObject*> active;
    WalkAll(nullptr, [&](GameObject* go) {
        if (go->activeInHierarchy() && MatchesPath(go, parts, anchored)) active.push_back(go);
    });
    // A single active match is returned without asking whether it can be pressed, so the caller
    // can still report why not. With none active, Find supplies an inactive match or null.
    if (active.size() <= 1) return active.empty() ? Find(path) : active.front();
    OrderByLayer(active);
    const UiHitTest hits;
    for (GameObject* go : active)
        if (WhyNotClickable(go, &hits).empty()) return go;
    return active.front();
}

GameObject* UiQuery::FindByLabel(std::string_view label) {
    // Every control showing the text, once: a pressable one first, then one the text labels
    // (a button "2" before a card whose stat reads "2"), then the one in the top-most layer.
    std::vector<GameObject*> controls;
    std::unordered_set<GameObject*> seen;
    // Inactive objects are searched too, so a text in a switched-off popup is found; its control
    // ranks as not pressable below.
    WalkAll(nullptr, [&](GameObject* go) {
        for (auto* t : go->GetComponents<Text>()) {
            if (std::string shown = t->VisibleText(); shown != label && t->LineText() != label) continue;
            // The control is the press handler at or above the text, else a Selectable there. Two
            // matching texts under one control yield one entry through `seen`.
            GameObject* control = PressHandlerOf(go);
            if (!control) {
                if (auto* s = go->GetComponentInParent<Selectable>(true)) control = s->gameObject();
            }
            if (control && seen.insert(control).second) controls.push_back(control);
        }
    });
    if (controls.size() <= 1) return controls.empty() ? nullptr : controls.front();
    OrderByLayer(controls);
    const UiHitTest hits;
    struct Rank {
        bool pressable, labelled;
    };
    // Ranks are worked out once per control, since the sort compares many times and a rank may
    // need a hit test. The sort is stable, so equal ranks keep the layer order set above.
    std::unordered_map<GameObject*, Rank> ranks;
    for (GameObject* c : controls) {
        const Text* own = LabelOf(c);
        ranks[c] = {WhyNotClickable(c, &hits).empty(),
                    own && (own->VisibleText() == label || own->LineText() == label)};
    }
    std::stable_sort(controls.begin(), controls.end(), [&](GameObject* a, GameObject* b) {
        const Rank &x = ranks[a], &y = ranks[b];
        if (x.pressable != y.pressable) return x.pressable;
        return x.labelled && !y.labelled;
    });
    return controls.front();
}

GameObject* UiQuery::Resolve(std::string_view pathOrLabel) {
    // A path match wins even when it is inactive, so an inactive object named "OK" is returned
    // before an active button labelled "OK".
    if (GameObject* go = Find(pathOrLabel)) return go;
    return FindByLabel(pathOrLabel);
}

std::string UiQuery::WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture) {
    return WhyNotReachable(target, point, gesture, nullptr);
}

std::string UiQuery::WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture, const UiHitTest* hitTest) {
    // Maps an object to the one that would take the gesture for it, so a hit on a button's text
    // child can count as a hit on the button.
    auto receiver = [gesture](GameObject* go) -> GameObject* {
        switch (gesture) {
        case Gesture::Click: return PressHandlerOf(go);
        case Gesture::Drag: return ExecuteEvents::GetEventHandler<IDragHandler>(go);
        case Gesture::Drop: return ExecuteEvents::GetEventHandler<IDropHandler>(go);
        }
        return nullptr;
    };
    const char* verb = gesture == Gesture::Click ? "click" : gesture == Gesture::Drag ? "drag" : "drop on";
    std::string head = std::string("cannot ") + verb + " '" + PathOf(target) + "': ";
    GameObject* expected = receiver(target);
    // UI hits come before those of the 3D raycasters, so the snapshot answers whenever it hits.
    GameObject* top = hitTest ? hitTest->TopAt(point) : nullptr;
    if (!top) {
        auto hits = EventSystem::Current().RaycastAll(point);
        top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    // With a handler expected, the hit must lead to that same handler. Without one, it must land
    // on the target or below it and have no handler of its own, since that would take the gesture
    // instead.
    if (top && (expected ? receiver(top) == expected : Within(top, target) && !receiver(top))) return "";
    // Asked before the messages below: when a group lets hits through, whatever lies behind
    // receives them and would be named as the cover.
    if (auto* g = GroupAbove(target, [](const CanvasGroup& c) { return !c.blocksRaycasts; }))
        return head + "the canvas group on '" + PathOf(g->gameObject()) + "' does not block raycasts, so hits pass through it";
    if (!top) return head + "nothing there takes hits" + AtText(point);
    if (Within(top, target)) return head + "the hit" + AtText(point) + " goes to '" + PathOf(top) + "'";
    return head + "it is covered by '" + PathOf(top) + "'" + AtText(point);
}

std::string UiQuery::WhyNotClickable(GameObject* target) { return WhyNotClickable(target, nullptr); }

std::string UiQuery::WhyNotClickable(GameObject* target, const UiHitTest* hitTest) {
    if (!target) return "no such object";
    std::string name = "'" + PathOf(target) + "'";
    if (!target->activeInHierarchy()) {
        // `off` ends as the outermost object that is switched off: with both Popup and its child
        // ButtonOk off, the message names Popup, as turning on ButtonOk alone would not help.
        const GameObject* off = target;
        for (const GameObject* g = target; g; g = g->parent())
            if (!g->activeSelf()) off = g;
        return "cannot click " + name + ": it is inactive ('" + PathOf(off) + "' is switched off)";
    }
    if (auto problem = CanvasProblem(target); !problem.empty()) return "cannot click " + name + ": " + problem;
    Vector2 point;
    std::string why;
    if (!TouchPoint(target, point, why)) return "cannot click " + name + ": " + why;
    if (auto reach = WhyNotReachable(target, point, Gesture::Click, hitTest); !reach.empty()) return reach;
    // The hit test only shows where a press lands, not whether the control accepts it. The search
    // for a Selectable starts at the object that takes the press, which may be a parent of the
    // target.
    GameObject* expected = PressHandlerOf(target);
    GameObject* control = expected ? expected : target;
    if (auto* s = control->GetComponentInParent<Selectable>()) {
        if (!s->interactable) return "cannot click " + name + ": '" + PathOf(s->gameObject()) + "' is not interactable";
        if (auto* g = GroupAbove(s->gameObject(), [](const CanvasGroup& c) { return !c.interactable; }))
            return "cannot click " + name + ": the canvas group on '" + PathOf(g->gameObject()) +
                   "' is not interactable";
    }
    return "";
}

std::vector<std::string> UiQuery::VisibleTexts(GameObject* root) {
    std::vector<std::string> out;
    WalkAll(root, [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (auto* t : go->GetComponents<Text>())
            if (Drawn(t))
                if (auto s = t->VisibleText(); !s.empty()) out.push_back(s);
    });
    return out;
}

std::vector<std::string> UiQuery::VisibleButtons(GameObject* root) {
    std::vector<std::string> out;
    WalkAll(root, [&](GameObject* go) {
        // Only the object that holds the handler passes; its children resolve to it and would
        // otherwise list the same button again.
        if (!go->activeInHierarchy() || PressHandlerOf(go) != go || !CanvasProblem(go).empty()) return;
        if (GroupAlpha(go) <= 0.001f) return;
        std::string label = go->name;
        for (auto* t : go->GetComponentsInChildren<Text>())
            if (Drawn(t) && !t->VisibleText().empty()) { label = t->VisibleText(); break; }
        out.push_back(label);
    });
    return out;
}

UiQuery::Shown UiQuery::Visible(GameObject* root, const std::vector<const GameObject*>& skip) {
    Shown out;
    const std::unordered_set<const GameObject*> skipped(skip.begin(), skip.end());
    std::unordered_set<const Text*> owned;  // labels of buttons and texts of fields, listed with them
    const UiHitTest hits;                   // one hit test for every control shown
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        if (!go->activeInHierarchy() || skipped.count(go)) return;
        if (auto* field = go->GetComponent<InputField>(); field && CanvasProblem(go).empty() && GroupAlpha(go) > 0.001f) {
            out.fields.push_back({go, go->name, WhyNotClickable(go, &hits).empty()});
            // Takes all texts of the field, whereas a button below gives up just its label, so a
            // card's further texts are still listed. This works because a parent is visited before
            // its children.
            for (auto* t : go->GetComponentsInChildren<Text>()) owned.insert(t);
        } else if (PressHandlerOf(go) == go && CanvasProblem(go).empty() && GroupAlpha(go) > 0.001f) {
            Control c{go, go->name, WhyNotClickable(go, &hits).empty()};
            if (const Text* label = LabelOf(go)) {
                c.label = label->LineText();
                owned.insert(label);
            }
            if (auto* toggle = go->GetComponent<Toggle>()) c.state = toggle->isOn() ? "on" : "off";
            out.buttons.push_back(std::move(c));
        }
        for (auto* t : go->GetComponents<Text>())
            if (Drawn(t) && !owned.count(t))
                if (auto s = t->LineText(); !s.empty()) out.texts.push_back(s);
        for (size_t i = 0; i < go->childCount(); ++i) visit(go->child(i));
    };
    if (root) visit(root);
    else
        for (GameObject* r : ObjectRuntime::Current().AllRoots()) visit(r);
    return out;
}

void UiQuery::SortTopFirst(std::vector<GameObject*>& objects) {
    auto roots = ObjectRuntime::Current().AllRoots();
    auto order = [](const GameObject* go) {
        auto* c = go->GetComponentInParent<Canvas>(true);
        return c ? c->EffectiveSortingOrder() : 0;
    };
    std::stable_sort(objects.begin(), objects.end(), [&](GameObject* a, GameObject* b) {
        if (order(a) != order(b)) return order(a) > order(b);
        // At equal sorting order the larger path comes first: {0, 2} before {0, 1}, a later
        // sibling before an earlier one, and {0, 1, 3} before {0, 1}, a child before its parent.
        return UiRaycaster::HierarchyPath(a, roots) > UiRaycaster::HierarchyPath(b, roots);
    });
}

// `from` and `to` must not be null. When `from` has no touch point, `end` is left as it was. Only
// the drag side is hit-tested here; of the drop side, just its activity and touch point are
// checked.
std::string UiQuery::WhyNotDraggable(GameObject* from, GameObject* to, Vector2& start, Vector2& end) {
    if (!from->activeInHierarchy()) return "cannot drag '" + PathOf(from) + "': it is inactive";
    if (!to->activeInHierarchy()) return "cannot drop on '" + PathOf(to) + "': it is inactive";
    std::string why;
    if (!TouchPoint(from, start, why)) return "cannot drag '" + PathOf(from) + "': " + why;
    if (!TouchPoint(to, end, why)) return "cannot drop on '" + PathOf(to) + "': " + why;
    if (!ExecuteEvents::GetEventHandler<IDragHandler>(from))
        return "cannot drag '" + PathOf(from) + "': nothing there handles a drag";
    return WhyNotReachable(from, start, Gesture::Drag);
}

std::string UiQuery::WhyNotDroppable(GameObject* to, Vector2 end) {
    // Without this check WhyNotReachable would have no handler to compare with and would accept a
    // hit on any part of `to` that handles no drop.
    if (!ExecuteEvents::GetEventHandler<IDropHandler>(to))
        return "cannot drop on '" + PathOf(to) + "': nothing there handles a drop";
    return WhyNotReachable(to, end, Gesture::Drop);
}

GameObject* UiQuery::PressHandler(GameObject* go) { return PressHandlerOf(go); }

bool UiQuery::TouchPointOf(GameObject* go, Vector2& point, std::string& why) { return TouchPoint(go, point, why); }

std::string UiQuery::At(Vector2 p) { return AtText(p); }

}  // namespace engine
