#include "app/PlayerActions.h"

#include <ostream>

#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"

namespace Kestrune::App {
namespace {
constexpr int kFinger = 0;

// The visible, interactable button whose label or object name is `text`.
engine::GameObject* FindButton(const std::string& text) {
    if (auto* byLabel = engine::UiQuery::FindByLabel(text)) return byLabel;
    return engine::UiQuery::Find(text);
}
}  // namespace

bool PlayerActions::Click(const std::string& textOrName) {
    engine::GameObject* target = FindButton(textOrName);
    if (!target) {
        out_ << "no button '" << textOrName << "' on screen" << std::endl;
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
        out_ << "no input field '" << fieldName << "' on screen" << std::endl;
        return false;
    }
    if (input->readOnly) {
        out_ << "cannot type into '" << fieldName << "': it is read only" << std::endl;
        return false;
    }
    if (!Click(engine::UiQuery::PathOf(input->gameObject()))) return false;
    field_ = input;
    text_ = text;
    return true;
}

bool PlayerActions::Busy() {
    switch (step_) {
    case Step::Idle:
        return false;
    case Step::Release:
        engine::InputSystem::Current().TouchUp(kFinger);
        step_ = field_ ? Step::TypeText : Step::Idle;
        return true;
    case Step::TypeText:
        if (auto* f = field_.Get()) {
            if (!f->EnterText(text_)) out_ << "cannot type into '" << f->name() << "': it did not take focus" << std::endl;
            f->DeactivateInputField();
        }
        field_ = nullptr;
        step_ = Step::Idle;
        return true;
    }
    return false;
}

}  // namespace Kestrune::App
