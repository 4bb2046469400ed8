#pragma once
// The turn banner "_Popups/PopupTurnStart": one text label. It holds no input, so the skip button
// stays pressable while it shows.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrune::Battles {

class TurnWindow : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "_Popups/PopupTurnStart";

    engine::Ref<engine::Text> text;

    static void RegisterTemplate();
};

}  // namespace Kestrune::Battles
