#pragma once
// One status effect on a squad in a fight. Held by std::shared_ptr by the squad's effect list and
// the views told of it; main loop only.
#include "engine/resources/Sprite.h"
#include "records/ArmyRecords.h"

namespace Kestrune {

class RuntimeEffect {
public:
    // The icon is the built-in sprite "EffectIcons/<keyword>" ("_PERMANENT" appended for a
    // permanent effect), null when there is none. A permanent effect lasts 5, any other 0.
    explicit RuntimeEffect(const BattleEffect& effect);

    EffectKeyword keyword = EffectKeyword::INCREASE_ATTACK;
    engine::SpritePtr icon;
    bool isPermanent = false;
    int value = 0;

    int Duration() const { return _duration; }
    void SetDuration(int value) { _duration = value; }

private:
    int _duration = 0;
};

}  // namespace Kestrune
