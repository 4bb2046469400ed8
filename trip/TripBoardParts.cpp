/*
 * Small board components: cells and the map complete their setup in Start, while boxes and
 * highlights change their look when called.
 */
#include "trip/TripBoardParts.h"

#include "engine/resources/Instantiate.h"

namespace {

engine::Transform* Named(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->transform() : nullptr;
}

}  // namespace

// Points already assigned are kept; the name lookup only fills gaps, and one not found stays null.
void TripWaypoint::Start() {
    if (!SpawnPoint) SpawnPoint = Named("SpawnPoint");
    if (!BossPoint) BossPoint = Named("BossPoint");
    if (!DefenderPoint) DefenderPoint = Named("DefenderPoint");
}

void TripMapManagement::Start() {
    if (Waypoints.empty() || !Waypoints.back() || !PS_LvlEnding) return;
    engine::Instantiate(PS_LvlEnding, Waypoints.back()->transform());
}

// With an animator, a false state changes nothing. Without one, the chests swap without
// OpenChest's shine and effect.
void TripBoxModel::SetState(bool isObtained) {
    if (ChestAnimator) {
        if (isObtained) OpenChest();
        return;
    }
    if (ClosedChest) ClosedChest->SetActive(!isObtained);
    if (OpenedChest) OpenedChest->SetActive(isObtained);
}

void TripBoxModel::OpenChest() {
    if (ChestAnimator) {
        ChestAnimator->SetTrigger("Open");
        return;
    }
    if (Shine) Shine->SetActive(true);
    if (ClosedChest) ClosedChest->SetActive(false);
    if (OpenedChest) OpenedChest->SetActive(true);
    if (OpenEffect) OpenEffect->Play();
}

void ForwardStepHighlight::EffectActivate(float value) {
    // The fade follows each value, but the particles need exactly 1: 0.99 plays nothing.
    if (ForwardMaterial) ForwardMaterial->SetFloat("_OperationBlend_Fade_3", value);
    if (value == 1 && PS) PS->Play();
}

void NextLocHighlight::EffectActivate(float value) {
    if (ForwardMaterial) ForwardMaterial->SetFloat("_OperationBlend_Fade_2", value);
    if (value == 1 && PS) PS->Play();
}
