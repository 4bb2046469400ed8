#pragma once
// The amount picker for an owned card: its icon, a slider from 1 to the amount owned with + and -
// buttons, "chosen/owned" and the cost (the card's price times the chosen amount). The labels of
// the chosen amount are first written when it first changes. Filled once per popup; the chosen
// amount belongs to the picker, which stops listening to it when destroyed. Main loop only.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "widgets/RewardIconUI.h"
#include "widgets/Subscription.h"

namespace Kestrune::GUI {

class ItemWithCounter : public engine::Behaviour {
public:
    engine::Ref<RewardIconUI> resourceIcon;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> PlusButton;
    engine::Ref<engine::Button> MinusButton;
    engine::Ref<engine::Text> SliderStart;
    engine::Ref<engine::Text> SliderEnd;
    engine::Ref<engine::Text> SliderCurrent;
    engine::Ref<engine::Text> Amount;
    engine::Ref<engine::Text> Cost;  // may be absent
    std::shared_ptr<ResourceRuntime> resource;  // the card
    std::shared_ptr<Stat> currentAmount;        // the chosen amount, 1 to the amount owned

    // Sets the picker up for the card; its "Amount" loses its modifiers.
    void PopulateData(std::shared_ptr<ResourceRuntime> card);

    // The template "Widgets/ItemWithCounter".
    static ItemWithCounter* Build(engine::GameObject* parent, const std::string& name);

    void OnDestroy() override;

private:
    void ShowChosen(int chosen);

    Subscription<int, int> onCounterValueChanged;
};

}  // namespace Kestrune::GUI
