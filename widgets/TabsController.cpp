/*
 * Holds the buttons of a group and passes each push on to them. A push walks the list once, and
 * the pushed button reports itself as active from ActivateButton.
 */
#include "widgets/TabsController.h"

#include "widgets/TabsButton.h"

namespace Kestrune::GUI {

void TabsController::AddButton(TabsButton* buttonGo, engine::GameObject* contentTab) {
    if (!buttonGo) return;
    for (auto& [button, content] : _tabsDictionary)
        if (button.Get() == buttonGo) {
            content = contentTab;
            return;
        }
    _tabsDictionary.emplace_back(buttonGo, contentTab);
}

void TabsController::ButtonPushed(TabsButton* pushedButton) {
    if (!pushedButton) return;
    if (pushedButton == ActiveButton()) {
        DeactivateAll();
        return;
    }
    auto buttons = _tabsDictionary;  // the events may register more buttons
    for (auto& entry : buttons) {
        TabsButton* button = entry.first.Get();
        if (!button) continue;
        if (button == pushedButton) {
            button->ActivateButton();
            button->ShowContent();
        } else {
            button->DeactivateButton();
            button->HideContent();
        }
    }
}

void TabsController::DeactivateAll() {
    // Copied because TabDeactivated listeners run inside the loop: a registration from one of them
    // could reallocate the vector being walked.
    auto buttons = _tabsDictionary;
    for (auto& entry : buttons) {
        if (TabsButton* button = entry.first.Get()) {
            button->DeactivateButton();
            button->HideContent();
        }
    }
    // Cleared after the loop, so those listeners still see the old active button; the next push of
    // it opens its content again.
    _activeButton = nullptr;
}

}  // namespace Kestrune::GUI
