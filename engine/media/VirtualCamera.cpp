/*
 * Chooses one of the enabled virtual cameras and copies its place to the main camera. A
 * per-application director holds the list and the enabling counter, and its frame hook calls
 * ApplyToMainCamera, which asks Live for the choice each time.
 */
#include "engine/media/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/media/Camera.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

class VirtualCameraDirector {
public:
    explicit VirtualCameraDirector(Application& app) {
        // The hook captures nothing and looks up the director again through Live on every call.
        app.AddFrameHook(FramePhase::Scene, [] { VirtualCamera::ApplyToMainCamera(); });
    }
    std::vector<Ref<VirtualCamera>> cameras;
    uint64_t nextOrder = 1;
};

VirtualCameraDirector& Director() { return Application::Current().Service<VirtualCameraDirector>(); }

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    if (!Application::Exists()) return nullptr;
    VirtualCamera* best = nullptr;
    for (auto& ref : Director().cameras) {
        VirtualCamera* v = ref.Get();
        if (!v) continue;
        // Of priorities 10, 10 and 5 enabled in that order, the second wins: it ties with the
        // first but has the higher enableOrder_.
        if (!best || v->Priority > best->Priority ||
            (v->Priority == best->Priority && v->enableOrder_ > best->enableOrder_))
            best = v;
    }
    return best;
}

void VirtualCamera::ApplyToMainCamera() {
    VirtualCamera* live = Live();
    Camera* cam = Camera::main();
    if (!live || !cam) return;
    Transform* from = live->transform();
    Transform* to = cam->transform();
    if (from->IsChildOf(to)) return;  // it would carry itself along every frame
    to->SetPosition(from->position());
    to->SetRotation(from->rotation());
}

void VirtualCamera::OnEnable() {
    auto& d = Director();
    // Enabling again takes a new number, so a camera switched off and on wins ties against those
    // enabled before.
    enableOrder_ = d.nextOrder++;
    d.cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    // Also drops entries whose camera no longer exists.
    std::erase_if(Director().cameras, [this](const Ref<VirtualCamera>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
