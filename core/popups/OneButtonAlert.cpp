/*
 * Opens a one-button popup through the scene and fills it in the opening callback. The texts and
 * the action are moved into that callback because it may run after this call has returned.
 */
#include "core/popups/OneButtonAlert.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Kestrune {

void OpenOneButtonAlert(BaseScene& scene, const std::string& templateName, AlertText text,
                        std::function<void(PopupOneButton&)> onClick, AlertOptions options) {
    scene.OpenPopup<PopupOneButton>(templateName, [text = std::move(text), onClick = std::move(onClick),
                                                   options = std::move(options)](PopupOneButton* popup) {
        if (!popup) return;
        // Translated at opening, not at the call: the language may arrive while the opening waits.
        auto shown = [&](const std::string& value) {
            return options.translate ? GameController::Instance().GetTranslate(value) : value;
        };
        // An unset title leaves the template's text, whereas a title set to "" replaces it with an
        // empty one.
        if (text.title && popup->Title) popup->Title->SetText(shown(*text.title));
        if (popup->Message) popup->Message->SetText(shown(text.message));
        if (popup->buttonText) popup->buttonText->SetText(shown(text.buttonText));
        if (options.moveToTop) popup->transform()->SetAsLastSibling();
        if (options.hideExit && popup->ExitButton) popup->ExitButton->gameObject()->SetActive(false);
        if (options.onClose) popup->onClosePopup.AddListener(options.onClose);
        if (options.setUp) options.setUp(*popup);
        if (!popup->button) return;
        // Comes after setUp and before the action is added: runtime listeners that setUp put on
        // this button go too, while onClick stays.
        if (options.replaceListeners) popup->button->onClickEvent.RemoveAllListeners();
        if (!onClick) return;
        // The listener holds a Ref instead of the raw pointer, so a click after the popup is
        // destroyed finds null and does nothing.
        engine::Ref<PopupOneButton> self(popup);
        popup->button->onClickEvent.AddListener([self, onClick] {
            if (PopupOneButton* alive = self.Get()) onClick(*alive);
        });
    });
}

}  // namespace Kestrune
