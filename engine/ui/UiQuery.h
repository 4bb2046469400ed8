#pragma once
// What a player can see and reach on screen: objects by name path or by the label a player reads,
// the visible texts and buttons, and why a control cannot be clicked now (inactive, on a disabled
// canvas, covered by another element, a canvas group that lets hits through or is not interactable,
// a control that is not interactable). The test driver and the interactive client both use it.
//
// Paths: "Popup/ButtonOk" is an object ButtonOk whose parent is Popup, anywhere; a leading "/"
// starts at a scene root. Labels: a control whose child Text shows that text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"

namespace engine {

class UiQuery {
public:
    enum class Gesture { Click, Drag, Drop };

    // An active match first, else an inactive one (so actions can say why it cannot be used).
    static GameObject* Find(std::string_view path);
    // The control labelled `label`; a usable one first.
    static GameObject* FindByLabel(std::string_view label);
    // Find by path, else by label.
    static GameObject* Resolve(std::string_view pathOrLabel);

    // Why a player could not click `target` now; empty when nothing stands in the way.
    static std::string WhyNotClickable(GameObject* target);
    // Whether a press (drag, drop) at `point` reaches the object that handles it for `target`.
    static std::string WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture);

    // What a player sees below `root` (every loaded object when null), in hierarchy order: the
    // visible texts, and the labels (or names, without a label) of the controls shown.
    static std::vector<std::string> VisibleTexts(GameObject* root = nullptr);
    static std::vector<std::string> VisibleButtons(GameObject* root = nullptr);

    // The object that takes a click or press for `go` (itself or a parent); null when none.
    static GameObject* PressHandler(GameObject* go);
    // The centre of the part of the object a player can touch; false (with the reason) when none.
    static bool TouchPointOf(GameObject* go, Vector2& point, std::string& why);

    static std::string PathOf(const GameObject* go);
    static std::string At(Vector2 p);  // " at (x, y)"
};

}  // namespace engine
