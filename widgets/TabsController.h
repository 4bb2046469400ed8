#pragma once
// A radio group of TabsButtons: pushing a button shows its content and hides every other one;
// pushing the active button again closes all. Buttons are kept in registration order; a destroyed
// one is skipped. Main loop only.
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kestrune::GUI {

class TabsButton;

class TabsController : public engine::Behaviour {
public:
    // Button -> content, in registration order; empty until the first registration.
    std::vector<std::pair<engine::Ref<TabsButton>, engine::Ref<engine::GameObject>>> _tabsDictionary;

    // A button registered again keeps its place and takes the new content.
    void AddButton(TabsButton* buttonGo, engine::GameObject* contentTab);
    void ButtonPushed(TabsButton* pushedButton);
    // Every button inactive with its content hidden; no active button.
    void DeactivateAll();

    TabsButton* ActiveButton() const { return _activeButton.Get(); }
    void SetActiveButton(TabsButton* button) { _activeButton = button; }

private:
    engine::Ref<TabsButton> _activeButton;
};

}  // namespace Kestrune::GUI
