#pragma once
// The stash panel of the reserve tab: one icon per stash card; choosing one shows it large and
// offers to move one card of that type into the reserve ("MoveFromStashToReserv.do"). The panel
// never changes the player's stash itself: only a server answer and the refresh after it do.
// Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"
#include "model/player/ResourceRuntime.h"
#include "records/CardRequests.h"
#include "widgets/IndicatingBar.h"
#include "widgets/RewardIconUI.h"

class BarracksScene;

class StashManager : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> ContentPanel;
    engine::Template stashIconPrefab;  // a RewardIconUI with a button
    engine::Ref<engine::GameObject> CardPosition;
    engine::Template cardPrefab;  // a CardFull_UI
    engine::Ref<engine::Button> ButtonToReserve;
    engine::Ref<engine::Button> SellButton;
    engine::Ref<IndicatingBar> Money;  // kept hidden

    engine::Ref<BarracksScene> scene;

    void LoadStashCards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& stashCards);
    // The card info popup of the chosen card, unless one is open.
    void LoadCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    // The chosen card large at CardPosition; a press opens its info.
    void PopulateWithCardInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    void UpdateButtons(std::shared_ptr<Kestrune::ResourceRuntime> resource);
    void SetSelected(RewardIconUI* icon);
    void ClearStashContent();
    // result (may be empty) gets true as soon as the server accepts, false on a refusal.
    void SendMoveRequesToServer(std::shared_ptr<Kestrune::ResourceRuntime> resource, int amount,
                                std::function<void(bool)> result);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoved(const std::shared_ptr<Kestrune::ResourceRuntime>& resource, int amount,
                 const std::vector<int>& movedCards);
};
