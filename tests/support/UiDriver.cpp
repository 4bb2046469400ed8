#include "tests/support/UiDriver.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/input/InputSystem.h"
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

namespace engine::testing {

namespace {

constexpr int kFinger = 0;

void Walk(GameObject* go, const std::function<void(GameObject*)>& f) {
    f(go);
    for (size_t i = 0; i < go->childCount(); ++i) Walk(go->child(i), f);
}

void WalkAll(GameObject* root, const std::function<void(GameObject*)>& f) {
    if (root) { Walk(root, f); return; }
    for (GameObject* r : ObjectRuntime::Get().AllRoots()) Walk(r, f);
}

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

bool MatchesPath(const GameObject* go, const std::vector<std::string_view>& parts, bool anchored) {
    const GameObject* g = go;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!g || g->name != parts[i]) return false;
        g = g->parent();
    }
    return !anchored || g == nullptr;
}

GameObject* PressHandlerOf(GameObject* go) {
    if (auto* h = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go)) return h;
    return ExecuteEvents::GetEventHandler<IPointerDownHandler>(go);
}

// Why the object is not drawn on a canvas; empty when it is.
std::string CanvasProblem(const GameObject* go) {
    bool any = false;
    for (const GameObject* g = go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) {
            if (!c->enabled()) return "its canvas '" + UiDriver::PathOf(g) + "' is disabled";
            any = true;
        }
    return any ? "" : "it is not on a canvas";
}

// The first group above (as the groups combine) for which `bad` holds.
const CanvasGroup* GroupAbove(const GameObject* go, bool (*bad)(const CanvasGroup&)) {
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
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

bool Shown(const Graphic* g) {
    return g->isActiveAndEnabled() && CanvasProblem(g->gameObject()).empty() &&
           g->color.a * GroupAlpha(g->gameObject()) > 0.001f;
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The centre of the part of the object a player can touch; false (with the reason) when none.
bool TouchPoint(GameObject* go, Vector2& point, std::string& why) {
    RectTransform* rt = go->rectTransform();
    if (!rt) { why = "it has no rectangle"; return false; }
    Rect r = Intersect(rt->WorldRect(), {0, 0, float(Screen::width()), float(Screen::height())});
    if (r.width <= 0 || r.height <= 0) { why = "it is off screen"; return false; }
    for (GameObject* g = go->parent(); g; g = g->parent())
        if (auto* m = g->GetComponent<Mask>(); m && m->enabled() && g->rectTransform()) {
            r = Intersect(r, g->rectTransform()->WorldRect());
            if (r.width <= 0 || r.height <= 0) {
                why = "it lies outside the mask '" + UiDriver::PathOf(g) + "'";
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

std::string At(Vector2 p) {
    std::ostringstream s;
    s << " at (" << p.x << ", " << p.y << ")";
    return s.str();
}

}  // namespace

std::string UiDriver::PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* g = go; g; g = g->parent()) path = g->name + (path.empty() ? "" : "/" + path);
    return path;
}

GameObject* UiDriver::Find(std::string_view path) const {
    bool anchored = !path.empty() && path.front() == '/';
    auto parts = Split(anchored ? path.substr(1) : path);
    GameObject *active = nullptr, *inactive = nullptr;
    WalkAll(nullptr, [&](GameObject* go) {
        if (active || !MatchesPath(go, parts, anchored)) return;
        if (go->activeInHierarchy()) active = go;
        else if (!inactive) inactive = go;
    });
    return active ? active : inactive;
}

GameObject* UiDriver::FindByLabel(std::string_view label) const {
    GameObject *usable = nullptr, *other = nullptr;
    WalkAll(nullptr, [&](GameObject* go) {
        if (usable) return;
        for (auto* t : go->GetComponents<Text>()) {
            if (t->VisibleText() != label) continue;
            GameObject* control = PressHandlerOf(go);
            if (!control) {
                if (auto* s = go->GetComponentInParent<Selectable>(true)) control = s->gameObject();
            }
            if (!control) continue;
            if (WhyNotClickable(control).empty()) { usable = control; return; }
            if (!other) other = control;
        }
    });
    return usable ? usable : other;
}

GameObject* UiDriver::Resolve(std::string_view pathOrLabel) const {
    if (GameObject* go = Find(pathOrLabel)) return go;
    return FindByLabel(pathOrLabel);
}

std::string UiDriver::WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture) const {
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
    auto hits = EventSystem::current().RaycastAll(point);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (top && (expected ? receiver(top) == expected : Within(top, target) && !receiver(top))) return "";
    if (auto* g = GroupAbove(target, [](const CanvasGroup& c) { return !c.blocksRaycasts; }))
        return head + "the canvas group on '" + PathOf(g->gameObject()) + "' does not block raycasts, so hits pass through it";
    if (!top) return head + "nothing there takes hits" + At(point);
    if (Within(top, target)) return head + "the hit" + At(point) + " goes to '" + PathOf(top) + "'";
    return head + "it is covered by '" + PathOf(top) + "'" + At(point);
}

std::string UiDriver::WhyNotClickable(GameObject* target) const {
    if (!target) return "no such object";
    std::string name = "'" + PathOf(target) + "'";
    if (!target->activeInHierarchy()) {
        const GameObject* off = target;
        for (const GameObject* g = target; g; g = g->parent())
            if (!g->activeSelf()) off = g;
        return "cannot click " + name + ": it is inactive ('" + PathOf(off) + "' is switched off)";
    }
    if (auto problem = CanvasProblem(target); !problem.empty()) return "cannot click " + name + ": " + problem;
    Vector2 point;
    std::string why;
    if (!TouchPoint(target, point, why)) return "cannot click " + name + ": " + why;
    if (auto reach = WhyNotReachable(target, point, Gesture::Click); !reach.empty()) return reach;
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

::testing::AssertionResult UiDriver::Click(std::string_view pathOrLabel) {
    GameObject* go = Resolve(pathOrLabel);
    if (!go) return ::testing::AssertionFailure() << "no object or label '" << pathOrLabel << "' to click";
    return Click(go);
}

::testing::AssertionResult UiDriver::Click(GameObject* target) {
    if (auto why = WhyNotClickable(target); !why.empty()) return ::testing::AssertionFailure() << why;
    return Press(target, PressHandlerOf(target));
}

::testing::AssertionResult UiDriver::Press(GameObject* target, GameObject* expected) {
    Vector2 point;
    std::string why;
    TouchPoint(target, point, why);
    Ref<GameObject> expectedRef(expected);
    std::string expectedPath = expected ? PathOf(expected) : "";
    // Only click handlers can be checked afterwards; the target may be gone by then.
    bool clickable = expected && ExecuteEvents::CanHandle<IPointerClickHandler>(expected);
    auto& es = EventSystem::current();
    int64_t before = es.lastClickFrame();
    auto& input = InputSystem::Get();
    input.TouchDown(kFinger, point);
    app_.Step();
    input.TouchUp(kFinger);
    app_.Step();
    if (clickable && (es.lastClickFrame() == before || es.lastClickedKey() != expectedRef.Key()))
        return ::testing::AssertionFailure() << "the click" << At(point) << " did not reach '" << expectedPath << "'";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::Type(std::string_view field, std::string_view text) {
    GameObject* go = Resolve(field);
    if (!go) return ::testing::AssertionFailure() << "no input field '" << field << "'";
    Ref<InputField> input = go->GetComponentInParent<InputField>(true);
    if (!input) return ::testing::AssertionFailure() << "'" << PathOf(go) << "' is not an input field";
    if (auto clicked = Click(input->gameObject()); !clicked) return clicked;
    if (!input) return ::testing::AssertionFailure() << "the input field '" << field << "' went away when clicked";
    if (input->readOnly) return ::testing::AssertionFailure() << "cannot type into '" << PathOf(input->gameObject()) << "': it is read only";
    if (!input->EnterText(std::string(text)))
        return ::testing::AssertionFailure() << "cannot type into '" << PathOf(input->gameObject()) << "': it did not take focus";
    input->DeactivateInputField();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::DragAndDrop(std::string_view from, std::string_view to, int moveFrames) {
    GameObject* a = Resolve(from);
    GameObject* b = Resolve(to);
    if (!a) return ::testing::AssertionFailure() << "no object '" << from << "' to drag";
    if (!b) return ::testing::AssertionFailure() << "no object '" << to << "' to drop on";
    return DragAndDrop(a, b, moveFrames);
}

::testing::AssertionResult UiDriver::DragAndDrop(GameObject* from, GameObject* to, int moveFrames) {
    if (!from->activeInHierarchy()) return ::testing::AssertionFailure() << "cannot drag '" << PathOf(from) << "': it is inactive";
    if (!to->activeInHierarchy()) return ::testing::AssertionFailure() << "cannot drop on '" << PathOf(to) << "': it is inactive";
    Vector2 start, end;
    std::string why;
    if (!TouchPoint(from, start, why)) return ::testing::AssertionFailure() << "cannot drag '" << PathOf(from) << "': " << why;
    if (!TouchPoint(to, end, why)) return ::testing::AssertionFailure() << "cannot drop on '" << PathOf(to) << "': " << why;
    GameObject* dragger = ExecuteEvents::GetEventHandler<IDragHandler>(from);
    if (!dragger) return ::testing::AssertionFailure() << "cannot drag '" << PathOf(from) << "': nothing there handles a drag";
    if (auto reach = WhyNotReachable(from, start, Gesture::Drag); !reach.empty())
        return ::testing::AssertionFailure() << reach;
    Ref<GameObject> target(to);
    auto& input = InputSystem::Get();
    input.TouchDown(kFinger, start);
    app_.Step();
    moveFrames = std::max(1, moveFrames);
    for (int i = 1; i <= moveFrames; ++i) {
        input.TouchMove(kFinger, Vector2::Lerp(start, end, float(i) / float(moveFrames)));
        app_.Step();
    }
    const PointerEventData* p = EventSystem::current().GetPointer(kFinger);
    bool dragging = p && p->dragging;
    // The dropping check happens with the drag under way: dragged items often stop blocking hits.
    std::string dropWhy;
    if (target) {
        if (!ExecuteEvents::GetEventHandler<IDropHandler>(target.Get()))
            dropWhy = "cannot drop on '" + PathOf(target.Get()) + "': nothing there handles a drop";
        else
            dropWhy = WhyNotReachable(target.Get(), end, Gesture::Drop);
    }
    input.TouchUp(kFinger);
    app_.Step();
    if (!dragging) return ::testing::AssertionFailure() << "the drag of '" << PathOf(from) << "' did not start";
    if (!target) return ::testing::AssertionFailure() << "the drop target went away during the drag";
    if (!dropWhy.empty()) return ::testing::AssertionFailure() << dropWhy;
    return ::testing::AssertionSuccess();
}

std::vector<std::string> UiDriver::VisibleTexts(GameObject* root) const {
    std::vector<std::string> out;
    WalkAll(root, [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (auto* t : go->GetComponents<Text>())
            if (Shown(t))
                if (auto s = t->VisibleText(); !s.empty()) out.push_back(s);
    });
    return out;
}

std::vector<std::string> UiDriver::VisibleButtons(GameObject* root) const {
    std::vector<std::string> out;
    WalkAll(root, [&](GameObject* go) {
        if (!go->activeInHierarchy() || PressHandlerOf(go) != go || !CanvasProblem(go).empty()) return;
        if (GroupAlpha(go) <= 0.001f) return;
        std::string label = go->name;
        for (auto* t : go->GetComponentsInChildren<Text>())
            if (Shown(t) && !t->VisibleText().empty()) { label = t->VisibleText(); break; }
        out.push_back(label);
    });
    return out;
}

}  // namespace engine::testing
