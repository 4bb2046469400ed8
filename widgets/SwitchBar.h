#pragma once
// A row of switch buttons made at run time (the army numbers of the barracks and of the versus
// popup), one of which is highlighted. The bar changes no highlight by itself: callers call
// SetActive or SetActiveIndex in their click events. Main loop only.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"

namespace Kestrune::Orvenna_Main::Scripts::GUI {

class SwitchBar : public engine::Behaviour {
public:
    using ClickEvent = std::function<void()>;  // empty: an empty event

    // Carries an image, a button and the children "Text" (a label) and "Locked".
    engine::Template SwitcherPrefab;
    engine::SpritePtr activeSprite;
    engine::SpritePtr nonActiveSprite;
    std::vector<engine::Ref<engine::GameObject>> buttons;  // in creation order
    engine::UiEvent<> OnClickEvent;  // template setting without effect
    bool justColorChange = true;     // template setting without effect

    // A new last button labelled `text`; a click raises onClickInstructions. Locked: "Locked"
    // shown and "Text" hidden, else the other way round. Null without a template.
    engine::Button* AddButton(const std::string& text, bool Locked, ClickEvent onClickInstructions);
    // That button's image gets activeSprite, every other one nonActiveSprite.
    void SetActive(engine::GameObject* button);
    void SetActive(engine::Button* button) { SetActive(button ? button->gameObject() : nullptr); }
    // The same by position (0 = first); an index outside the bar is logged and ignored.
    void SetActiveIndex(int index);
    // Destroys every button (at the end of the frame) and empties the list.
    void ClearBar();
};

// The switch button template: image, button, label "Text" and lock mark "Locked". Registered on
// first use.
engine::Template SwitcherTemplate();
// A switch bar at `position` in `parent` laying its buttons out in a row, with the template and
// its two sprites set.
SwitchBar* BuildSwitchBar(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size);

}  // namespace Kestrune::Orvenna_Main::Scripts::GUI
