#pragma once
// One button of a TabsController radio group: a pointer click pushes it in its controller; its
// content fades in (0.5 s) when it becomes active and fades out, then hides, when another button
// is pushed or the group closes. A fade stops the content's running fade first, so the last one
// asked for decides. Main loop only.
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Kestrune::GUI {

class TabsController;

class TabsButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> _contentTab;
    engine::Ref<TabsController> _tabsController;
    engine::Event<> TabActivated;    // raised as the content starts to show
    engine::Event<> TabDeactivated;  // raised as the content starts to hide (also when hidden already)
    engine::Ref<engine::CanvasGroup> _contentCanvasGroup;  // added to the content when it has none
    engine::Ref<engine::Text> _buttonText;                 // the label on this object; may be absent

    // Takes the label and the content's group, and hides the content.
    void Start() override;
    // Both events lose their listeners.
    void OnDestroy() override;

    // Registers this button with its content in its controller; once per button.
    void RegistrButton();
    void ActivateButton();
    void DeactivateButton();
    void ShowContent();
    void HideContent();

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::CanvasGroup* ContentGroup();
};

}  // namespace Kestrune::GUI
