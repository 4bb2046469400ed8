#pragma once
// Shared pieces of the builders of the answer popups (rewards, dialog, level-up, rate, item, found
// card, card info): a dimmed full-screen root that takes the clicks meant for what lies behind,
// the popup's canvas group, a window, and labelled buttons.
#include <string>

#include "core/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune::PopupFrame {

// Makes `root` (the popup's object) full-screen and dimmed, gives `popup` its canvas group and
// returns a window of `windowSize` centred in it.
engine::GameObject* Build(Popup* popup, engine::GameObject* root, engine::Vector2 windowSize);
// A button with a child label "Text"; `label` (may be null) receives the label.
engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          std::string text, engine::Text** label = nullptr);

}  // namespace Kestrune::PopupFrame
