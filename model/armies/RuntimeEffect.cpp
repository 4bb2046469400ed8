#include "model/armies/RuntimeEffect.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

#include "engine/resources/Resources.h"

namespace Kestrune {

RuntimeEffect::RuntimeEffect(const BattleEffect& effect)
    : keyword(effect.Effect), isPermanent(effect.IsPermanent), value(effect.value) {
    // A keyword number outside the enumeration has no name, hence no icon.
    const char* name = boost::describe::enum_to_string(keyword, nullptr);
    if (name) icon = engine::Resources::LoadSprite("EffectIcons/" + std::string(name) + (isPermanent ? "_PERMANENT" : ""));
    _duration = isPermanent ? 5 : 0;
}

}  // namespace Kestrune
