#pragma once
// The one way to open a one-button alert (PopupOneButton): its texts, a button action that gets
// the popup, and the few ways the openers differ. Main loop only.
#include <functional>
#include <optional>
#include <string>

#include "core/popups/PopupOneButton.h"

class BaseScene;

namespace Kestrune {

struct AlertText {
    std::optional<std::string> title{};  // unset: the template's title stays
    std::string message{};
    std::string buttonText{};
};

struct AlertOptions {
    bool translate = false;         // each text goes through GetTranslate when the popup opens
    bool moveToTop = false;         // the filled popup becomes its parent's last child
    bool replaceListeners = false;  // the button's runtime listeners are removed before the action
    bool hideExit = false;  // the ExitButton is hidden: the button is the only way on
    std::function<void()> onClose{};  // joins onClosePopup: runs however the popup closes
    std::function<void(PopupOneButton&)> setUp{};  // more filling, after the texts, before the button
};

// Opens `templateName` on `scene` with BaseScene::OpenPopup<PopupOneButton> (so nothing while a
// PopupOneButton or PopupTwoButtons is on screen and not closing). Once open: Title (if text.title
// is set), Message and buttonText get their texts where the template has them; then moveToTop,
// hideExit, onClose, setUp; then onClick (if set) joins the button's onClickEvent. A click runs
// onClick with the popup while it exists (fading out included: closing is onClick's business).
void OpenOneButtonAlert(BaseScene& scene, const std::string& templateName, AlertText text,
                        std::function<void(PopupOneButton&)> onClick, AlertOptions options = {});

}  // namespace Kestrune
