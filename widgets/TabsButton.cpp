/*
 * Passes pointer clicks to the controller, which calls back into the buttons of its group:
 * activate and show for the pushed one, deactivate and hide for the others. The label changes look
 * while the content fades through its CanvasGroup. Both fades work without a content; then just
 * the events are raised.
 */
#include "widgets/TabsButton.h"

#include "core/controller/UiFade.h"
#include "widgets/TabLabelLook.h"
#include "widgets/TabsController.h"

namespace Kestrune::GUI {

void TabsButton::Start() {
    _buttonText = GetComponent<engine::Text>();
    ContentGroup();
    if (_contentTab) _contentTab->SetActive(false);
}

void TabsButton::OnDestroy() {
    TabActivated.RemoveAllListeners();
    TabDeactivated.RemoveAllListeners();
}

void TabsButton::RegistrButton() {
    if (_tabsController) _tabsController->AddButton(this, _contentTab.Get());
}

void TabsButton::ActivateButton() {
    // The controller's active button is set here and not in its push loop, so calling this method
    // directly moves it as well.
    if (_tabsController) _tabsController->SetActiveButton(this);
    if (_buttonText) ApplyActiveLook(_buttonText.Get());
}

void TabsButton::DeactivateButton() {
    if (_buttonText) ApplyInactiveLook(_buttonText.Get());
}

void TabsButton::ShowContent() {
    TabActivated.Invoke();
    engine::CanvasGroup* group = ContentGroup();
    if (!group) return;
    KillTweens(group);
    group->alpha = 0;
    _contentTab->SetActive(true);
    FadeGroup(group, 1, 0.5f);
}

void TabsButton::HideContent() {
    TabDeactivated.Invoke();
    engine::CanvasGroup* group = ContentGroup();
    if (!group) return;
    KillTweens(group);
    // The callback holds the content and not this button, so the content is still hidden if the
    // button is destroyed during the fade.
    engine::Ref<engine::GameObject> content = _contentTab;
    FadeGroup(group, 0, 0.5f).OnComplete([content] {
        if (content) content->SetActive(false);
    });
}

void TabsButton::OnPointerClick(engine::PointerEventData&) {
    if (_tabsController) _tabsController->ButtonPushed(this);
}

engine::CanvasGroup* TabsButton::ContentGroup() {
    if (!_contentCanvasGroup && _contentTab) {
        auto* group = _contentTab->GetComponent<engine::CanvasGroup>();
        _contentCanvasGroup = group ? group : _contentTab->AddComponent<engine::CanvasGroup>();
    }
    return _contentTab ? _contentCanvasGroup.Get() : nullptr;
}

}  // namespace Kestrune::GUI
