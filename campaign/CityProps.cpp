/*
 * Drives the town's small props. A tap stops the wisps' emission and starts a coroutine that
 * restores it after a wait, the door plays its animation on request, and the display works out a
 * frame rate on each update.
 */
#include "campaign/CityProps.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

void VispsClick::Start() {
    if (engine::ParticleSystem* wisps = Visps.Get()) EmitModule = wisps->emission;
}

void VispsClick::OnPointerClick(engine::PointerEventData&) {
    if (!Hided) {
        VispsHiding();
        return;
    }
    // The running wait must stop before VispsHiding stores a new one; its handle would be lost and
    // the wisps would return after the first wait.
    if (pending_) StopCoroutine(*pending_);
    pending_.reset();
    VispsHiding();
    engine::Log::Write(std::string(Hided ? "True" : "False") + "continue ");
}

void VispsClick::VispsHiding() {
    if (engine::ParticleSystem* wisps = Visps.Get()) wisps->emission.rateOverTime = 0;
    Hided = true;
    pending_ = StartCoroutine(Unhide());
}

engine::Task VispsClick::Unhide() {
    co_await engine::WaitSeconds{UnhideTime};
    if (engine::ParticleSystem* wisps = Visps.Get()) wisps->emission.rateOverTime = 3;
    Hided = false;
    pending_.reset();
}

void VispsClick::OnDestroy() {
    if (pending_) StopCoroutine(*pending_);
    pending_.reset();
}

void DoorOpen::Start() {
    if (engine::GameObject* shop = engine::GameObject::Find("Shop")) ShopAnimator = shop->GetComponent<engine::Animator>();
}

void DoorOpen::OpenTheDoor() {
    if (engine::Animator* animator = ShopAnimator.Get()) animator->Play("OpenDoor");
}

void CityCameraManager::Update() {
    const float frame = engine::Time::unscaledDeltaTime;
    if (frame <= 0) return;
    // A frame of 0.016 seconds gives 62.5, shown as 62.
    FPS = int(1 / frame);
    if (engine::Text* label = Fps.Get()) label->SetText(std::to_string(FPS));
}

void CityCameraManager::AlphaPlus() {
    if (engine::CanvasGroup* group = CanvasGr.Get()) group->alpha = 1;
}

}  // namespace Kestrune
