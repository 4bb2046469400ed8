#pragma once
// Shared pieces of the alert templates (PopupOneButton, PopupTwoButtons); internal to core/.
#include <string>

#include "core/popups/PopupOneButton.h"
#include "engine/object/GameObject.h"

namespace Kestrune::AlertParts {

// Fills `root` (the popup's object) with the dimmed screen, the canvas group, a window of
// `windowSize`, Title, Message and an ExitButton that closes the popup; returns the window.
engine::GameObject* BuildAlertBase(PopupOneButton* popup, engine::GameObject* root, engine::Vector2 windowSize);
// A MenuButton with a hover glow and a label child "Text" (returned in `label`).
MenuButton* MakeMenuButton(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Text** label);

}  // namespace Kestrune::AlertParts
