#pragma once
// Burns a boss model away: the dissolve shader's "_Destroyer_Value_1" climbs from 0 to 1 in
// hundredths, one step every Duration / 100 seconds, with embers playing. BossRefresh puts it back.
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

class BurnMaterial : public engine::Behaviour {
public:
    static constexpr const char* kDissolve = "_Destroyer_Value_1";

    engine::MaterialPtr BurnMat;  // the renderer's own material, taken at start
    float Duration = 1;
    engine::Ref<engine::ParticleSystem> PS_Embers;
    engine::Ref<engine::Renderer> renderer;  // carried, not used

    void Start() override;
    void BossFatality();
    void BossRefresh();

private:
    engine::Task Burn();
};
