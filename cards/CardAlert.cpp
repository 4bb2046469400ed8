/*
 * Queues a one-button popup until the scene can take it: Show starts a coroutine on the current
 * scene, which waits until no popup is opening and no unclosed one-button popup exists, then opens
 * its own and sets the text.
 */
#include "cards/CardAlert.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/popups/PopupOneButton.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"

namespace Kestrune::CardAlert {
namespace {

bool OneButtonShown() {
    // Closed popups can still be found as objects, so they are filtered out by their state.
    for (PopupOneButton* shown : engine::FindObjectsOfType<PopupOneButton>())
        if (!shown->IsClosed()) return true;
    return false;
}

// The strings are taken by value because the coroutine outlives the caller's references.
engine::Task OpenWhenFree(BaseScene* scene, std::string name, std::string message) {
    engine::Ref<BaseScene> self(scene);
    // A destroyed scene also ends the wait; the check below then leaves without opening anything.
    co_await engine::WaitUntil{[self] { return !self || (!self->isPopupOpeningNow && !OneButtonShown()); }};
    if (!self) co_return;
    self->OpenPopup<PopupOneButton>(name, [message](PopupOneButton* popup) {
        if (popup && popup->Message) popup->Message->SetText(message);
    });
}

}  // namespace

void Show(const std::string& name, const std::string& message) {
    auto* controller = GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (scene) scene->StartCoroutine(OpenWhenFree(scene, name, message));
}

}  // namespace Kestrune::CardAlert
