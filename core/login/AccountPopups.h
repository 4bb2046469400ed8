#pragma once
// What the account popups (login, sign-up, player name, password) share: their templates'
// building blocks, the plain alert they open, and the player-name rule. Main loop only.
#include <string>
#include <string_view>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class BaseScene;

namespace Kestrune {

// Registers "_Popups/PopupLogin", "_Popups/PopupSignup", "_Popups/PopupPlayerName" and
// "_Popups/PopupPassword". Process-wide; the app and test fixtures call it once before the first
// scene, beside RegisterCoreTemplates.
void RegisterAccountPopupTemplates();

namespace AccountPopups {

// Opens "PopupOneButton" on `scene` with `message` as given (not translated) and an "OK" button
// that closes it. Nothing (with a log line) without a scene.
void OpenPlainAlert(BaseScene* scene, const std::string& message);

// A chosen player name needs 4 characters (UTF-16 units) and something besides white space.
bool IsNameAccepted(std::string_view name);
inline constexpr const char* kNameRefused = "The name field can't be empty. It must contain 4 letters or more.";

// The object holding a control: its parent object; null at a root.
engine::GameObject* HolderOf(const engine::Component* control);

// Template pieces, placed by their centre in the parent.
// Makes `root` full-screen and dimmed, gives `popup` its canvas group, and returns a window of
// `size` with a title label and a "CloseButton" (returned in `close`) that closes the popup.
engine::GameObject* BuildWindow(Popup* popup, engine::GameObject* root, engine::Vector2 size, std::string title,
                                engine::Button** close = nullptr);
// A labelled input field; a password field shows stars.
engine::InputField* AddInputField(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                  std::string placeholder, bool password = false);
// A button with a child label "Text".
engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position, std::string label,
                          engine::Vector2 size = {560, 150});
engine::Text* AddLabel(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                       std::string text, float fontSize = 44);

}  // namespace AccountPopups
}  // namespace Kestrune
