/*
 * Turns clicks, typing and drags into touches on InputSystem, and reports through gtest results
 * whether they took effect. Lookups and the checks made beforehand come from UiQuery; an action
 * then injects input, steps the TestApp and inspects EventSystem. Names are resolved first and
 * handed on as objects. Stepped frames can destroy objects, so the click receiver, the input field
 * and the drop target are held as Ref across them.
 */
#include "tests/support/UiDriver.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace engine::testing {

namespace {
// One finger serves all gestures, so they cannot overlap, and DragAndDrop can find its pointer
// again by this id.
constexpr int kFinger = 0;
}  // namespace

std::string UiDriver::PathOf(const GameObject* go) { return UiQuery::PathOf(go); }
GameObject* UiDriver::Find(std::string_view path) const { return UiQuery::Find(path); }
GameObject* UiDriver::FindByLabel(std::string_view label) const { return UiQuery::FindByLabel(label); }
GameObject* UiDriver::Resolve(std::string_view pathOrLabel) const { return UiQuery::Resolve(pathOrLabel); }
std::string UiDriver::WhyNotClickable(GameObject* target) const { return UiQuery::WhyNotClickable(target); }
std::vector<std::string> UiDriver::VisibleTexts(GameObject* root) const { return UiQuery::VisibleTexts(root); }
std::vector<std::string> UiDriver::VisibleButtons(GameObject* root) const { return UiQuery::VisibleButtons(root); }

::testing::AssertionResult UiDriver::Click(std::string_view pathOrLabel) {
    GameObject* go = Resolve(pathOrLabel);
    if (!go) return ::testing::AssertionFailure() << "no object or label '" << pathOrLabel << "' to click";
    return Click(go);
}

::testing::AssertionResult UiDriver::Click(GameObject* target) {
    if (auto why = WhyNotClickable(target); !why.empty()) return ::testing::AssertionFailure() << why;
    return Press(target, UiQuery::PressHandler(target));
}

::testing::AssertionResult UiDriver::Press(GameObject* target, GameObject* expected) {
    Vector2 point;
    std::string why;
    UiQuery::TouchPointOf(target, point, why);
    Ref<GameObject> expectedRef(expected);
    std::string expectedPath = expected ? PathOf(expected) : "";
    // Only click handlers can be checked afterwards; the target may be gone by then.
    bool clickable = expected && ExecuteEvents::CanHandle<IPointerClickHandler>(expected);
    auto& es = EventSystem::Current();
    // Read before the touch: clicking the same button twice leaves the same key, and only the
    // changed frame number shows that the second click arrived.
    int64_t before = es.lastClickFrame();
    auto& input = InputSystem::Current();
    input.TouchDown(kFinger, point);
    // Down and up each get their own frame, so the press is processed before the release is
    // injected.
    app_.Step();
    input.TouchUp(kFinger);
    app_.Step();
    // Both must hold: a click happened since the touch, and it went to the expected object.
    // Without a click handler there is nothing to compare, and the result is success.
    if (clickable && (es.lastClickFrame() == before || es.lastClickedKey() != expectedRef.Key()))
        return ::testing::AssertionFailure() << "the click" << UiQuery::At(point) << " did not reach '" << expectedPath << "'";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::Type(std::string_view field, std::string_view text) {
    GameObject* go = Resolve(field);
    if (!go) return ::testing::AssertionFailure() << "no input field '" << field << "'";
    // Searching upward lets the name point at a child, such as the text inside the field.
    Ref<InputField> input = go->GetComponentInParent<InputField>(true);
    if (!input) return ::testing::AssertionFailure() << "'" << PathOf(go) << "' is not an input field";
    if (auto clicked = Click(input->gameObject()); !clicked) return clicked;
    // The click stepped two frames, in which the field may have been destroyed.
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
    Vector2 start, end;
    if (auto why = UiQuery::WhyNotDraggable(from, to, start, end); !why.empty())
        return ::testing::AssertionFailure() << why;
    Ref<GameObject> target(to);
    auto& input = InputSystem::Current();
    input.TouchDown(kFinger, start);
    app_.Step();
    // Zero or a negative count still gives one move; otherwise the finger would lift where it went
    // down.
    moveFrames = std::max(1, moveFrames);
    for (int i = 1; i <= moveFrames; ++i) {
        // With 5 frames the fractions are 0.2, 0.4, 0.6, 0.8 and 1, so the last move lands on end.
        input.TouchMove(kFinger, Vector2::Lerp(start, end, float(i) / float(moveFrames)));
        app_.Step();
    }
    // The pointer is looked at before the release, which ends the drag.
    const PointerEventData* p = EventSystem::Current().GetPointer(kFinger);
    bool dragging = p && p->dragging;
    // The dropping check happens with the drag under way: dragged items often stop blocking hits.
    std::string dropWhy = target ? UiQuery::WhyNotDroppable(target.Get(), end) : "";
    // A scroll view's drag moves its list; it wants no drop.
    if (p && p->pointerDrag && p->pointerDrag->GetComponent<ScrollRect>()) dropWhy.clear();
    input.TouchUp(kFinger);
    app_.Step();
    // Failures are returned only after the release, so a failed drag does not leave the finger
    // down for the next action.
    if (!dragging) return ::testing::AssertionFailure() << "the drag of '" << PathOf(from) << "' did not start";
    if (!target) return ::testing::AssertionFailure() << "the drop target went away during the drag";
    if (!dropWhy.empty()) return ::testing::AssertionFailure() << dropWhy;
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
