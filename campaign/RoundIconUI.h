#pragma once
// The round icon of one of a location's shards, on the region map rows and the search panel.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace Kestrune {

// Holds a shard icon's picture.
class RoundIconUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
};

}  // namespace Kestrune
