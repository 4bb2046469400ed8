#pragma once
// The interactive player's hands: clicks and typing done as pointer input over frames, exactly as
// a player would, refused (with the reason) where a player would be blocked.
#include <iosfwd>
#include <string>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace Kestrune::App {

class PlayerActions {
public:
    explicit PlayerActions(std::ostream& out) : out_(out) {}
    // Start an action; false (with a line saying why) when it cannot be done.
    bool Click(const std::string& textOrName);
    bool Type(const std::string& fieldName, const std::string& text);
    // Called once per frame before the frame runs; true while an action is under way.
    bool Busy();

private:
    enum class Step { Idle, Release, TypeText };
    std::ostream& out_;
    Step step_ = Step::Idle;
    engine::Ref<engine::InputField> field_;
    std::string text_;
};

}  // namespace Kestrune::App
