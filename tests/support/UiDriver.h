#pragma once
// Drives the UI the way a player does: every action is pointer input injected into the
// EventSystem, with frames stepped on the TestApp. Before acting it checks what a player would
// meet, and fails with a message naming the obstacle (inactive, on a disabled canvas, covered by
// another element, a canvas group that lets hits through or is not interactable, a control that
// is not interactable), so a test fails where a player would be stuck.
//
// Objects are named by a path of names ("Popup/ButtonOk": an object ButtonOk whose parent is
// Popup, anywhere; a leading "/" starts at a scene root) or by the label a player reads (a control
// whose child Text shows that text). Use with EXPECT_TRUE / ASSERT_TRUE.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "tests/support/TestApp.h"

namespace engine::testing {

class UiDriver {
public:
    explicit UiDriver(TestApp& app) : app_(app) {}

    // An active match first, else an inactive one (so actions can say why it cannot be used).
    GameObject* Find(std::string_view path) const;
    // The control labelled `label`; a usable one first.
    GameObject* FindByLabel(std::string_view label) const;
    // Find by path, else by label.
    GameObject* Resolve(std::string_view pathOrLabel) const;

    // Press and release on the object's centre (two frames).
    ::testing::AssertionResult Click(std::string_view pathOrLabel);
    ::testing::AssertionResult Click(GameObject* target);
    // Clicks the input field, enters `text` as typed (change event) and ends the edit (end-edit
    // event).
    ::testing::AssertionResult Type(std::string_view field, std::string_view text);
    // Presses on `from`, moves to the centre of `to` over `moveFrames` frames, and releases there.
    ::testing::AssertionResult DragAndDrop(std::string_view from, std::string_view to, int moveFrames = 5);
    ::testing::AssertionResult DragAndDrop(GameObject* from, GameObject* to, int moveFrames = 5);

    // Why a player could not click `target` now; empty when nothing stands in the way.
    std::string WhyNotClickable(GameObject* target) const;

    // What a player sees below `root` (every loaded object when null), in hierarchy order: the
    // visible texts, and the labels (or names, without a label) of the controls shown.
    std::vector<std::string> VisibleTexts(GameObject* root = nullptr) const;
    std::vector<std::string> VisibleButtons(GameObject* root = nullptr) const;

    static std::string PathOf(const GameObject* go);

private:
    ::testing::AssertionResult Press(GameObject* target, GameObject* expectedHandler);

    TestApp& app_;
};

}  // namespace engine::testing
