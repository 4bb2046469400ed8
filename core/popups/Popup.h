#pragma once
// The base of every dialog: a component on a template loaded from "_Popups/" + its template name
// and opened through the current scene (BaseScene::OpenPopup). The opener fills it in the
// callback; the popup closes itself with Close, which raises onClosePopup and hands it back to its
// scene, which fades it out and destroys it. Main loop only.
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

class BaseScene;

class Popup : public engine::Behaviour {
public:
    engine::Event<> onClosePopup;  // raised by Close; its listeners are removed right after
    engine::Ref<BaseScene> parentScene;  // the opening scene; else the current scene when created
    engine::Ref<engine::LayoutGroup> mainVerticalLayoutGroup;  // for subclasses
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // A canvas switched off from the popup's start until its Close; may be null.
    engine::Canvas* TemporarilyDisabledCanvas() const { return temporarilyDisabledCanvas_.Get(); }
    void SetTemporarilyDisabledCanvas(engine::Canvas* value) { temporarilyDisabledCanvas_ = value; }

    // True from Close on: the popup is fading out and no longer counts as on screen.
    bool IsClosed() const { return closed_; }

    // Subclasses with their own set-up call these first.
    void Awake() override;  // canvas group (the template's or a new one) at alpha 0; parentScene
    void Start() override;  // switches TemporarilyDisabledCanvas off

    // Raises onClosePopup, hands the popup to its scene (which fades it out and destroys it),
    // removes the close listeners and switches TemporarilyDisabledCanvas on again.
    virtual void Close();

private:
    engine::Ref<engine::Canvas> temporarilyDisabledCanvas_;
    bool closed_ = false;
};
