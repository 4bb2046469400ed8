#pragma once
// The box-opening popup (template "PopupOpenBox"): how many boxes to open, what a box holds
// (its guaranteed rewards, then the possible ones) and OK, which opens them through "/api/UseItem".
// It closes only when the answer's Success reads true. Filled once per opening. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/ResourceWithCounter.h"

class PopupOpenBox : public Popup {
public:
    engine::Ref<Kestrune::GUI::ResourceWithCounter> Item;  // the amount picker
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::GameObject> Content;  // the reward icons
    std::vector<std::shared_ptr<Kestrune::ResourceRuntime>> Rewards;  // the rewards shown
    engine::Template rewardIcon;  // a RewardIconUI
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> OkButton;

    // additionalInstructions (may be empty) gets true after a successful opening.
    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> box,
                          std::function<void(bool)> additionalInstructions);

private:
    void Open(std::shared_ptr<Kestrune::ResourceRuntime> box, std::function<void(bool)> additionalInstructions);
};

namespace Kestrune {
// Registers the template and lets the inventory hand its boxes over to it.
void RegisterPopupOpenBox();
}  // namespace Kestrune
