/*
 * Builds a stage and lets a host change the model standing on it and the camera that looks at it.
 * Build makes the place, the two effects and the cameras; afterwards ClearPlace empties the place,
 * PlaceModel adds to it and SetCamera picks the view. PlaceModel leaves earlier models standing,
 * so a host that wants a single one calls ClearPlace first.
 */
#include "cards/BossPlatform.h"

#include <string>

#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"

void BossPlatform::SetCamera(int camNumber) {
    if (camNumber < 0 || camNumber >= int(_vCameras.size())) return;
    // Lowering all of them first leaves the chosen camera alone on top: with three cameras,
    // SetCamera(1) gives 10, 12, 10.
    for (auto& camera : _vCameras)
        if (camera) camera->Priority = 10;
    if (auto* chosen = _vCameras[size_t(camNumber)].Get()) chosen->Priority = 12;
}

void BossPlatform::ClearPlace() {
    engine::GameObject* place = BossPlace.Get();
    if (!place) return;
    // Destruction waits for the end of the frame, so the child indexes do not shift while the loop
    // runs.
    for (size_t i = 0; i < place->childCount(); ++i) engine::Object::Destroy(place->child(i));
}

engine::GameObject* BossPlatform::PlaceModel(const engine::Template& model) {
    engine::GameObject* place = BossPlace.Get();
    if (!place || !model) return nullptr;
    engine::GameObject* copy = engine::Instantiate(model, place->transform());
    if (!copy) return nullptr;
    // A model without an animator leaves the former `animator` value in place.
    if (auto* modelAnimator = copy->GetComponentInChildren<engine::Animator>()) animator = modelAnimator;
    return copy;
}

namespace {

// A burst played on demand, not on start.
engine::ParticleSystem* Effect(engine::GameObject* parent, const char* name) {
    auto* holder = engine::GameObject::Create(name, parent->transform());
    // The holder is off while the system is added, so both flags are set before it first becomes
    // active.
    holder->SetActive(false);
    auto* effect = holder->AddComponent<engine::ParticleSystem>();
    effect->main.playOnAwake = false;
    effect->main.loop = false;
    holder->SetActive(true);
    return effect;
}

}  // namespace

BossPlatform* BossPlatform::Build(engine::GameObject* parent, const std::string& name, int cameras) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* stage = go->AddComponent<BossPlatform>();
    stage->BossPlace = engine::GameObject::Create("BossPlace", go->transform());
    stage->Evolve = Effect(go, "Evolve");
    stage->LvlUP = Effect(go, "LvlUP");
    for (int i = 0; i < cameras; ++i) {
        auto* camera = engine::GameObject::Create("VCam" + std::to_string(i), go->transform());
        // Each camera stands 1.5 further along z than the one before: -6, -4.5, -3 for the first
        // three.
        camera->transform()->localPosition = {0, 2, -6.0f + float(i) * 1.5f};
        stage->_vCameras.emplace_back(camera->AddComponent<engine::VirtualCamera>());
    }
    return stage;
}
