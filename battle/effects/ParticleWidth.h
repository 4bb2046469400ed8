#pragma once
// Fits a particle emitter's shape to its canvas when it starts: the whole width and half the
// height (ScaleToWindow), or only the height with the emitter a quarter up (ScaleToHight), and
// the emitter a quarter up (AlignPosition).
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"

class ParticleWidth : public engine::Behaviour {
public:
    bool ScaleToWindow = false;
    bool ScaleToHight = false;
    bool AlignPosition = false;
    engine::Ref<engine::Canvas> Parentcanvas;
    engine::Ref<engine::ParticleSystem> PSystem;  // found at start
    engine::Vector3 Scaler;                       // computed at start
    engine::Vector3 Position;                     // computed at start

    engine::ParticleSystem::ShapeModule* shModule() const;
    engine::ParticleSystem::MainModule* mainModule() const;

    void Start() override;
};
