#pragma once
// The interactive player's hands: clicks, typing and drags done as pointer input over frames,
// exactly as a player would, refused (with one line saying why) where a player would be blocked.
// A button is found by its label, else by its object's name, as `screen` lists it.
#include <iosfwd>
#include <string>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace Kestrune::App {

class PlayerActions {
public:
    // Frames over which a drag moves from its start to its end.
    static constexpr int kDragFrames = 5;

    explicit PlayerActions(std::ostream& out) : out_(out) {}
    // Start an action; false (with a line saying why) when it cannot be done, and then no input
    // is given.
    bool Click(const std::string& textOrName);
    bool Type(const std::string& fieldName, const std::string& text);
    bool Drag(const std::string& from, const std::string& to);
    // Called once per frame before the frame runs; true while an action is under way. A drag that
    // did not start or whose drop missed its target prints why when it ends.
    bool Busy();

private:
    enum class Step { Idle, Release, TypeText, DragMove, DragRelease };
    void NotOnScreen(const std::string& what, const std::string& name);
    void DragRelease();

    std::ostream& out_;
    Step step_ = Step::Idle;
    engine::Ref<engine::InputField> field_;
    std::string text_;
    engine::Ref<engine::GameObject> dragged_, dropTarget_;
    engine::Vector2 dragStart_, dragEnd_;
    int dragFrame_ = 0;
};

}  // namespace Kestrune::App
