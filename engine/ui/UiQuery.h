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

class UiHitTest;

class UiQuery {
public:
    enum class Gesture { Click, Drag, Drop };

    // A control a player sees: its label (its object's name without one), and whether a press
    // would reach it now (WhyNotClickable is empty); a toggle's state ("on", "off").
    struct Control {
        GameObject* object = nullptr;
        std::string label;
        bool pressable = false;
        std::string state;
    };
    // What is shown below `root` (every loaded object when null), in hierarchy order, leaving out
    // the subtrees in `skip`: the texts (less the buttons' labels and the fields' own texts), the
    // controls that take a press (input fields apart) and the input fields (labelled by name).
    // Texts and labels are on one line each (Text::LineText). Linear in what is shown: one hit
    // test serves every control.
    struct Shown {
        std::vector<std::string> texts;
        std::vector<Control> buttons;
        std::vector<Control> fields;
    };

    // An active match first, else an inactive one (so actions can say why it cannot be used).
    static GameObject* Find(std::string_view path);
    // The control showing the text `label`: a usable one first, then one whose own label it is
    // (not a text further inside, such as a card's stat), then the one in the layer drawn on top
    // (a popup over the scene); in one layer, the first in hierarchy order (a list's first row).
    static GameObject* FindByLabel(std::string_view label);
    // For a press: of the active matches of `path`, one a press reaches, in the same order as
    // FindByLabel; else as Find.
    static GameObject* FindPressable(std::string_view path);
    // Find by path, else by label.
    static GameObject* Resolve(std::string_view pathOrLabel);

    // Why a player could not click `target` now; empty when nothing stands in the way.
    static std::string WhyNotClickable(GameObject* target);
    // The same against a hit test taken once for many controls (null: a raycast of its own).
    static std::string WhyNotClickable(GameObject* target, const UiHitTest* hitTest);
    // Whether a press (drag, drop) at `point` reaches the object that handles it for `target`.
    static std::string WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture);
    static std::string WhyNotReachable(GameObject* target, Vector2 point, Gesture gesture, const UiHitTest* hitTest);

    // What a player sees below `root` (every loaded object when null), in hierarchy order: the
    // visible texts, and the labels (or names, without a label) of the controls shown.
    static std::vector<std::string> VisibleTexts(GameObject* root = nullptr);
    static std::vector<std::string> VisibleButtons(GameObject* root = nullptr);
    static Shown Visible(GameObject* root, const std::vector<const GameObject*>& skip = {});

    // Orders objects the way hits reach them: the one drawn on top first (canvas sorting order,
    // then hierarchy order, later siblings on top).
    static void SortTopFirst(std::vector<GameObject*>& objects);

    // Whether a finger could drag `from` onto `to`, before the press: both active, both on screen
    // (their touch points come back in `start` and `end`), a drag handler reached at `from`.
    static std::string WhyNotDraggable(GameObject* from, GameObject* to, Vector2& start, Vector2& end);
    // With the drag under way (dragged items often stop blocking hits): whether a release at `end`
    // reaches the drop handler of `to`.
    static std::string WhyNotDroppable(GameObject* to, Vector2 end);

    // The object that takes a click or press for `go` (itself or a parent); null when none.
    static GameObject* PressHandler(GameObject* go);
    // The centre of the part of the object a player can touch; false (with the reason) when none.
    static bool TouchPointOf(GameObject* go, Vector2& point, std::string& why);

    static std::string PathOf(const GameObject* go);
    static std::string At(Vector2 p);  // " at (x, y)"
};

}  // namespace engine
