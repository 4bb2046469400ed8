#pragma once
// Small props of the city's town: wisps that scatter when tapped and come back, the shop door, and
// the frame-rate display. Main loop only.
#include <optional>

#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune {

// The wisps: a tap hides them (emission 0) for UnhideTime seconds; a tap while hidden restarts
// the wait.
class VispsClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::ParticleSystem::EmissionModule EmitModule;
    bool Hided = false;
    float UnhideTime = 5;
    engine::Ref<engine::ParticleSystem> Visps;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;
    void VispsHiding();
    engine::Task Unhide();

private:
    std::optional<engine::CoroutineHandle> pending_;
};

// The shop's door, opened by the scene (the shop building's press).
class DoorOpen : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Shop;
    engine::Ref<engine::Animator> ShopAnimator;  // the animator of the object named "Shop"
    engine::Ref<engine::Animator> ShopAnimComponent;

    void Start() override;
    void OpenTheDoor();  // plays "OpenDoor"
};

// The frame-rate display: FPS = 1 / the unscaled frame time, truncated; a zero frame time is
// skipped.
class CityCameraManager : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> BuildingsGroup;
    engine::Color Blocked;
    engine::Color Active;
    engine::Ref<engine::Text> Fps;
    int FPS = 0;
    engine::Ref<engine::Image> Blocker;
    engine::Ref<engine::CanvasGroup> CanvasGr;

    void Update() override;
    void AlphaPlus();  // CanvasGr at full opacity
};

}  // namespace Kestrune
