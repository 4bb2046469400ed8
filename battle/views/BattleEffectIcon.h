#pragma once
// One status-effect icon on a squad view: pops in with its particles, shrinks away and destroys
// itself when the effect goes.
#include <memory>
#include <string>

#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "model/armies/RuntimeEffect.h"

namespace Kestrune {

class BattleEffectIcon : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Battle/BattleEffectIcon";

    engine::Ref<engine::GameObject> ThisEffect;
    engine::Ref<engine::Image> EffectImage;
    engine::Ref<engine::ParticleSystem> addEffect;

    void AddEffect(const std::shared_ptr<RuntimeEffect>& runtimeEffect);
    void RemoveEffect();

    static void RegisterTemplate();
};

}  // namespace Kestrune
