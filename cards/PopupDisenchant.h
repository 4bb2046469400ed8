#pragma once
// The disenchant page of the card info popup: the dust the card gives at its tier, and OK, which
// asks "/api/DisenchantCard" for the card. The follow-up gets whether the server agreed, so that
// a refused disenchant leaves the card and the popup as they were. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"

class PopupDisenchant : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Content;  // the reward icons
    engine::Template rewardIcon;              // a RewardIconUI
    engine::Ref<engine::Button> OkButton;

    // Fills the page for the card; additionalInstructions (may be empty) gets the answer's
    // Success once the server has answered (false also for an answer that does not say).
    void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card, std::function<void(bool)> additionalInstructions);

    // The built content page.
    static PopupDisenchant* Build(engine::GameObject* parent, const std::string& name);

private:
    void Send(std::shared_ptr<Kestrune::CardRuntime> card, std::function<void(bool)> additionalInstructions);
};
