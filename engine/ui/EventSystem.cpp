/*
 * Runs once per frame from an Input phase hook and turns the current touches or mouse into handler
 * calls. Each pointer keeps one PointerEventData in pointers_ between frames; ProcessPointer
 * refreshes its position and top hit, then runs hover, press, and drag or release on it. The press
 * step records the pressed and dragged objects that the drag and release steps rely on later.
 * Handlers run in the middle of these steps and may change the scene, so recorded targets are held
 * as Ref and resolved when needed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace E = ExecuteEvents;

namespace {
constexpr int kMouseId = -1;
constexpr float kDoubleClickTime = 0.3f;

// An inactive Selectable does not end the search; the walk goes on to the parents.
Selectable* SelectableAbove(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (auto* s = g->GetComponent<Selectable>(); s && s->IsActive()) return s;
    return nullptr;
}

// The object shared by both chains (itself included), or null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Walks up from a, so the innermost shared object wins: two siblings give their parent, and an
    // object paired with its own ancestor gives that ancestor.
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(Application& app) : app_(app) {
    app_.Service<InputSystem>();  // its frame hook runs first, so this one sees the new input
    hook_ = app_.AddFrameHook(FramePhase::Input, [this] { Process(); });
}

// The hook captures this, so it must be unregistered before the object goes away.
EventSystem::~EventSystem() { app_.RemoveFrameHook(hook_); }

EventSystem& EventSystem::Current() { return Application::Current().Service<EventSystem>(); }

void EventSystem::AddRaycaster(IRaycaster* r) {
    // A raycaster registered twice would report its hits twice, so duplicates are ignored, as is
    // null.
    if (r && std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}

void EventSystem::RemoveRaycaster(IRaycaster* r) { std::erase(raycasters_, r); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> out;
    RaycastAll(data, out);
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    UiRaycaster::Raycast(data.position, out);
    std::vector<RaycastResult> world;
    // Iterates over a copy, so a raycaster may register or remove raycasters while it runs.
    for (IRaycaster* r : std::vector<IRaycaster*>(raycasters_)) {
        size_t from = world.size();
        r->Raycast(data, world);
        // Stamps only the results this raycaster appended, which start at index from.
        for (size_t i = from; i < world.size(); ++i) world[i].module = r;
    }
    // World hits are sorted apart from the UI hits already in out, so a near 3D hit cannot move
    // ahead of UI. The stable sort keeps registration order between raycasters at equal distance.
    std::stable_sort(world.begin(), world.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    for (auto& w : world)
        if (w.isValid()) out.push_back(w);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMouseId && !Input::mousePresent()) {
        for (auto& [id, p] : pointers_)
            if (p.pointerCurrentRaycast.isUi()) return true;
        return false;
    }
    const PointerEventData* p = GetPointer(pointerId);
    return p && p->pointerCurrentRaycast.isUi();
}

// The result points into pointers_: a touch's entry is erased once its release has been processed,
// so do not keep the pointer across frames.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Stored before the callbacks, so OnDeselect already sees the new selection and selecting the
    // same object again from there returns early.
    selected_ = go;
    if (old)
        if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
    // OnDeselect may have selected something else; in that case go is no longer current and gets
    // no OnSelect.
    if (go && selected_.Get() == go)
        if (auto* s = go->GetComponent<Selectable>()) s->OnSelect();
}

void EventSystem::Process() {
    Canvas::ForceUpdateCanvases();
    if (!Input::touches().empty()) ProcessTouches();
    else if (Input::mousePresent()) ProcessMouse();
}

void EventSystem::ProcessTouches() {
    // Works on a copy of the touches, since handlers run inside the loop.
    for (const Touch& t : std::vector<Touch>(Input::touches())) {
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // An existing entry keeps its press, drag and hover state from earlier frames; only a new
        // finger starts blank.
        auto [it, created] = pointers_.try_emplace(t.fingerId);
        it->second.pointerId = t.fingerId;
        // Seeding the position makes the first delta zero instead of a jump from the origin.
        if (created) it->second.position = t.position;
        ProcessPointer(it->second, t.position, pressed, released, true);
        if (released) pointers_.erase(t.fingerId);
    }
}

void EventSystem::ProcessMouse() {
    auto [it, created] = pointers_.try_emplace(kMouseId);
    Vector2 pos = Vector2(Input::mousePosition());
    if (created) { it->second.pointerId = kMouseId; it->second.position = pos; }
    ProcessPointer(it->second, pos, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 pos, bool pressed, bool released, bool touch) {
    data.delta = pos - data.position;
    data.position = pos;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Hover is updated before the press, so an object hears enter before down. A press and release
    // in the same frame run both steps here and skip the drag.
    if (pressed) {
        HandlePointerExitAndEnter(data, over);
        ProcessPress(data, over);
    }
    if (!released) {
        HandlePointerExitAndEnter(data, over);
        ProcessDrag(data);
        return;
    }
    ProcessRelease(data, over);
    // A lifted finger hovers nothing, so passing null sends exit to the whole hovered chain; the
    // mouse stays over its target.
    HandlePointerExitAndEnter(data, touch ? nullptr : over);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    // The press belongs to the object that took the down event or, failing that, to the nearest
    // click handler, so a control that only handles clicks can still be clicked.
    GameObject* pressed = E::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = E::GetEventHandler<IPointerClickHandler>(over);
    float now = float(Time::unscaledTime);
    // Counts press to press in unscaled time: presses on one object at 1.0 s and 1.2 s give a
    // count of 2, and another at 1.6 s starts again at 1. lastPress is filled on release.
    if (pressed && data.lastPress.Get() == pressed && now - data.clickTime < kDoubleClickTime) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Chosen once at the press, so the drag keeps its target when the pointer leaves it.
    data.pointerDrag = E::GetEventHandler<IDragHandler>(over);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over) {
    E::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = E::GetEventHandler<IPointerClickHandler>(over);
    // Read again after OnPointerUp, which may have destroyed the pressed object. A click needs the
    // release to resolve to the same object as the press, with no drag in between.
    GameObject* press = data.pointerPress.Get();
    if (press && press == clickHandler && data.eligibleForClick) {
        // Recorded before the call, so the click handler can already query the last click.
        lastClicked_ = press;
        lastClickFrame_ = Time::frameCount;
        E::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    }
    // Drop runs while pointerDrag and dragging are still set, so the receiver can tell what is
    // being dropped. Both are cleared only after the end drag event.
    if (data.pointerDrag && data.dragging)
        E::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        E::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float moved = (data.position - data.pressPosition).Magnitude();
        // With the threshold at 10, a move of (6, 8) has length 10 and starts the drag, while (6,
        // 7), about 9.2, does not.
        if (data.useDragThreshold && moved < float(pixelDragThreshold)) return;
        E::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        // Needed even when the pressed object is also the dragged one: it keeps its press until
        // release and would otherwise get a click there.
        data.eligibleForClick = false;
    }
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        // The drag takes over the press: the pressed control hears its release now.
        E::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    E::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    // Without an old or a new target there is no shared parent to keep, so everything hovered gets
    // an exit. The old target can also be null because it was destroyed while its parents are
    // still in hovered; they exit here and are entered again below if they belong to the new
    // chain.
    if (!newEnter || !old) {
        for (auto& h : std::vector<Ref<GameObject>>(data.hovered))
            E::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (old == newEnter && old) return;
    // Moving from one button to its sibling exits the first and enters the second; their shared
    // panel and everything above it hear nothing.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* g = data.pointerEnter.Get(); g && g != root; g = g->parent()) {
        E::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, Ref<GameObject>(g));
    }
    data.pointerEnter = newEnter;
    // hovered stays ordered from the innermost object outwards, so exits run child first.
    std::vector<Ref<GameObject>> entered;
    for (GameObject* g = newEnter; g && g != root; g = g->parent()) {
        E::Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
        entered.emplace_back(g);
    }
    data.hovered.insert(data.hovered.begin(), entered.begin(), entered.end());
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // The nearest active Selectable decides alone. If it is not interactable, or there is none,
    // the press clears the selection.
    Selectable* s = SelectableAbove(over);
    GameObject* target = s && s->IsInteractable() ? s->gameObject() : nullptr;
    if (target != selected_.Get()) SetSelectedGameObject(target);
}

}  // namespace engine
