#pragma once
// The spinner's input blocker (template "_Popups/Loader", shown by GameController::ShowLoader).
// While it is enabled the current scene's panel and top popup are not interactable; when the last
// spinner over them goes, each gets back the flag it had before the first came, unless something
// else set it meanwhile (a popup closed, say) or the popup is closing. Main loop only.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

class BaseScene;
class Popup;

namespace Orvenna_Main::Scripts::GUI {

class Loader : public engine::Behaviour {
public:
    engine::Ref<BaseScene> scene;
    engine::Ref<engine::Canvas> popupCanvas;
    engine::Ref<engine::CanvasGroup> uiGroupe;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Held {
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<Popup> popup;  // when the group is a popup's
    };
    void Hold(engine::CanvasGroup* group, Popup* popup);
    void Release();
    std::vector<Held> held_;
};

}  // namespace Orvenna_Main::Scripts::GUI

namespace Kestrune {
// Registers "_Popups/Loader": a spinner with the Loader component.
void RegisterLoaderTemplate();
}  // namespace Kestrune
