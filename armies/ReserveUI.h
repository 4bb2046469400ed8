#pragma once
// The barracks reserve tab: the player's reserve cards as full card views, built one per frame
// from the card view pool under CardsScrollView, each opening the card's detail popup. A sub-tab
// bar holds one "Heroes" tab; the tutorial drives the tab itself in tutorMode. Hidden, the tab
// stops building, gives its views back and removes its sub-tabs. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "model/cards/CardRuntime.h"
#include "widgets/PoolInstance.h"
#include "widgets/TabController.h"

class ReserveUI : public engine::Behaviour {
public:
    // Set in the template.
    engine::Template cardPrefab;  // a CardFull_UI
    engine::Ref<engine::GameObject> CardsScrollView;
    engine::Ref<Kestrune::GUI::TabController> tabs;
    engine::Ref<engine::GameObject> noCardsText;
    engine::Ref<engine::Canvas> currentCanvas;  // switched off while the card info popup is open

    bool tutorMode = false;  // set by the tutorial before the tab is shown
    std::vector<std::shared_ptr<Kestrune::CardRuntime>> _runtimeCards;
    engine::CoroutineHandle cardLoader;
    engine::Ref<Pool::PoolInstance> cardsPool;

    // Shows `Cards` in place of what was shown; an unfinished earlier load stops first. The
    // follow-up (may be empty) gets true one frame after the last card is built.
    void LoadReservCards(std::vector<std::shared_ptr<Kestrune::CardRuntime>> Cards,
                         std::function<void(bool)> afterLoadAction);
    // The tab's own filling when shown: the "Heroes" sub-tab, pressed at once (nothing in tutorMode).
    void ShowReserve();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task BuildList(std::vector<std::shared_ptr<Kestrune::CardRuntime>> cards,
                           std::function<void(bool)> afterLoadAction);
    void OpenCard(const std::shared_ptr<Kestrune::CardRuntime>& card);
    void GiveBackViews();
};
