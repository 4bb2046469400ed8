#pragma once
// The one way to open a one-button alert (PopupOneButton under "PopupOneButton", "PopUpOneButton"
// or "PopupWithMascote"): texts, a button action that gets the popup, and the few ways the openers
// differ. Main loop only.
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
    std::function<void(PopupOneButton&)> setUp{};  // more filling, after the texts, before the button
};

// Opens `templateName` as a PopupOneButton on `scene` through BaseScene::OpenPopup: nothing while
// a PopupOneButton (PopupTwoButtons included) is on screen and not closing, nothing for a missing
// template. When it opens: Title (only when text.title is set), Message and buttonText get their
// texts where the template has them, then moveToTop, then setUp; then, if the template has a
// button, onClick (when set) joins its onClickEvent. A click runs onClick with the popup while it
// exists, fading out included (closing is onClick's business); once destroyed, nothing.
void OpenOneButtonAlert(BaseScene& scene, const std::string& templateName, AlertText text,
                        std::function<void(PopupOneButton&)> onClick, AlertOptions options = {});

}  // namespace Kestrune
