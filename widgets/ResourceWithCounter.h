#pragma once
// The amount picker for any resource: its UI_ResourceIcon counting the chosen amount against the
// amount owned ("3 / 5", green at the maximum), a slider from 1 to the amount owned with + and -
// buttons and the range labels. The caller reads currentAmount's effective value as the amount
// chosen. Filled once per popup; the chosen amount belongs to the picker. Main loop only.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune::GUI {

class ResourceWithCounter : public engine::Behaviour {
public:
    engine::Ref<UI_ResourceIcon> resourceIcon;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> PlusButton;
    engine::Ref<engine::Button> MinusButton;
    engine::Ref<engine::Text> SliderStart;
    engine::Ref<engine::Text> SliderEnd;
    engine::Ref<engine::Text> SliderCurrent;
    std::shared_ptr<ResourceRuntime> resource;
    std::shared_ptr<Stat> currentAmount;  // the chosen amount, 1 to the amount owned
    engine::ListenerHandle onCounterValueChanged;  // not used

    void PopulateData(std::shared_ptr<ResourceRuntime> item);

    // The template "Widgets/ResourceWithCounter".
    static ResourceWithCounter* Build(engine::GameObject* parent, const std::string& name);
};

}  // namespace Kestrune::GUI
