/*
 * Turns click, type and drag requests into touch input spread over frames. Click, Type and Drag
 * check their targets, put the finger down and set step_; Busy then carries the action one step
 * further per call until step_ is Idle again. A click goes through Release, typing through Release
 * and TypeText, a drag through DragMove and DragRelease. The members hold one action at a time, so
 * a new one must wait until Busy has returned false.
 */
#include "app/PlayerActions.h"
#include "app/Tappables.h"

#include <ostream>

#include "app/Commands.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"

namespace Kestrune::App {
namespace {
// The one pointer id used for touches here; DragRelease looks the pointer up by the same id.
constexpr int kFinger = 0;

// The button whose label or object name is `text`; a pressable one first, then the top-most.
engine::GameObject* FindButton(const std::string& text) {
    // A label match wins over an object name.
    if (auto* byLabel = engine::UiQuery::FindByLabel(text)) return byLabel;
    return engine::UiQuery::FindPressable(text);
}
}  // namespace

void PlayerActions::NotOnScreen(const std::string& what, const std::string& name) {
    out_ << "no " << what << " '" << name << "' on screen (buttons:";
    for (const auto& b : engine::UiQuery::Visible(nullptr).buttons) out_ << " [" << b.label << "]";
    out_ << "); commands: " << Commands::kList << std::endl;
}

bool PlayerActions::Click(const std::string& textOrName) {
    engine::GameObject* target = FindButton(textOrName);
    // A 3D object on screen is pressed where it shows.
    if (!target || !target->rectTransform()) {
        // Tried when no button matched or the match has no rectTransform. If no tappable has the
        // name either, a target that was found still goes through the checks below.
        if (Tappable tap = FindTappable(textOrName); tap.object) {
            engine::InputSystem::Current().TouchDown(kFinger, tap.point);
            step_ = Step::Release;
            return true;
        }
    }
    if (!target) {
        NotOnScreen("button", textOrName);
        return false;
    }
    if (auto why = engine::UiQuery::WhyNotClickable(target); !why.empty()) {
        out_ << why << std::endl;
        return false;
    }
    engine::Vector2 point;
    std::string why;
    engine::UiQuery::TouchPointOf(target, point, why);
    engine::InputSystem::Current().TouchDown(kFinger, point);
    step_ = Step::Release;
    return true;
}

bool PlayerActions::Type(const std::string& fieldName, const std::string& text) {
    engine::GameObject* go = engine::UiQuery::Resolve(fieldName);
    auto* input = go ? go->GetComponentInParent<engine::InputField>(true) : nullptr;
    if (!input) {
        NotOnScreen("input field", fieldName);
        return false;
    }
    if (input->readOnly) {
        out_ << "cannot type into '" << fieldName << "': it is read only" << std::endl;
        return false;
    }
    // Typing starts as a click on the field, aimed by its path because fieldName may have resolved
    // to a child of it. field_ and text_ are set only once the click is under way; a refused click
    // must not leave field_ set, or the next plain click would go on to TypeText.
    if (!Click(engine::UiQuery::PathOf(input->gameObject()))) return false;
    field_ = input;
    text_ = text;
    return true;
}

bool PlayerActions::Drag(const std::string& from, const std::string& to) {
    engine::GameObject* a = engine::UiQuery::Resolve(from);
    engine::GameObject* b = engine::UiQuery::Resolve(to);
    if (!a || !b) {
        // When both are missing, the message names from.
        NotOnScreen("object", a ? to : from);
        return false;
    }
    if (auto why = engine::UiQuery::WhyNotDraggable(a, b, dragStart_, dragEnd_); !why.empty()) {
        out_ << why << std::endl;
        return false;
    }
    dragged_ = a;
    dropTarget_ = b;
    dragFrame_ = 0;
    engine::InputSystem::Current().TouchDown(kFinger, dragStart_);
    step_ = Step::DragMove;
    return true;
}

// Checked before the release, with the drag under way, as UiDriver checks it.
void PlayerActions::DragRelease() {
    const engine::PointerEventData* p = engine::EventSystem::Current().GetPointer(kFinger);
    std::string why;
    if (!p || !p->dragging) why = "the drag of '" + (dragged_ ? dragged_->name : std::string("?")) + "' did not start";
    else if (!dropTarget_) why = "the drop target went away during the drag";
    else if (!(p->pointerDrag && p->pointerDrag->GetComponent<engine::ScrollRect>()))  // a scroll wants no drop
        why = engine::UiQuery::WhyNotDroppable(dropTarget_.Get(), dragEnd_);
    // The finger is lifted whether or not a reason was found, so a failed drag does not leave it
    // down. The reason has to be worked out first, from the pointer's state during the drag.
    engine::InputSystem::Current().TouchUp(kFinger);
    if (!why.empty()) out_ << why << std::endl;
    dragged_ = nullptr;
    dropTarget_ = nullptr;
}

bool PlayerActions::Busy() {
    switch (step_) {
    case Step::Idle:
        return false;
    case Step::Release:
        engine::InputSystem::Current().TouchUp(kFinger);
        // A set field_ is what tells a typing click from a plain one.
        step_ = field_ ? Step::TypeText : Step::Idle;
        return true;
    case Step::TypeText:
        // The field may have gone since the click; the text is then dropped and the action ends.
        if (auto* f = field_.Get()) {
            if (!f->EnterText(text_)) out_ << "cannot type into '" << f->name() << "': it did not take focus" << std::endl;
            f->DeactivateInputField();
        }
        field_ = nullptr;
        step_ = Step::Idle;
        return true;
    case Step::DragMove:
        ++dragFrame_;
        // With kDragFrames = 5 the calls move the finger to 0.2, 0.4, 0.6, 0.8 and 1.0 of the way,
        // and the sixth call releases it. The float cast keeps the division from rounding down to
        // 0.
        engine::InputSystem::Current().TouchMove(kFinger, engine::Vector2::Lerp(dragStart_, dragEnd_, float(dragFrame_) / kDragFrames));
        if (dragFrame_ >= kDragFrames) step_ = Step::DragRelease;
        return true;
    case Step::DragRelease:
        DragRelease();
        step_ = Step::Idle;
        return true;
    }
    return false;
}

}  // namespace Kestrune::App
