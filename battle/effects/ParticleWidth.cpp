/*
 * Start resolves the particle system on its own object, measures the parent canvas in scaled units
 * and writes the shape module according to the three flags.
 */
#include "battle/effects/ParticleWidth.h"

#include <string>

#include "engine/object/Transform.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

// The pointer leads into the component, so use it at once and test it for null.
engine::ParticleSystem::ShapeModule* ParticleWidth::shModule() const {
    auto* p = PSystem.Get();
    return p ? &p->shape : nullptr;
}

engine::ParticleSystem::MainModule* ParticleWidth::mainModule() const {
    auto* p = PSystem.Get();
    return p ? &p->main : nullptr;
}

void ParticleWidth::Start() {
    PSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::Canvas* canvas = Parentcanvas.Get();
    auto* shape = shModule();
    // Leaving here keeps Scaler and Position as they were.
    if (!canvas || !shape) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform());
    const float scale = canvas->scaleFactor();
    const float w = rect ? rect->rect().width * scale : 0;
    const float h = rect ? rect->rect().height * scale : 0;
    Scaler = {w, h * 0.5f, 1};
    Position = {0, h * 0.25f, 0};
    if (ScaleToWindow) shape->scale = Scaler;
    // Runs after ScaleToWindow, so with both set x keeps the full width; a height of 1000 gives y
    // 500 and a lift of 250.
    if (ScaleToHight) {
        shape->scale.y = h * 0.5f;
        shape->position = {0, h * 0.25f, 0};
    }
    if (AlignPosition) shape->position = Position;
    engine::Log::Write(std::to_string(shape->scale.x));
}
