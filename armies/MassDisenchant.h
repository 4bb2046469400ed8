#pragma once
// The barracks mass-disenchant tab: the stash cards, lowest rarity first; a press puts a card
// type into the next free feeder slot with a count of one, the slider sets how many of the
// selected feeder to give, and the dust all feeders yield is previewed as it changes. The
// disenchant button sends every feeder in one "/api/DisenchantCard" request. A feeder goes back
// to the list when dragged onto it or set to 0.
//
// Each icon shows a private copy of its stash card, so the counts chosen here never reach the
// player's stash, which only the server's answer changes. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/RewardIconUI.h"
#include "widgets/SlotContainer.h"

class BarracksScene;

class MassDisenchant : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> CardsScrollView;
    engine::Template stashIconPrefab;  // a RewardIconUI
    std::vector<engine::Ref<Kestrune::GUI::SlotContainer>> slots;
    engine::Ref<engine::GameObject> rewardsScrollView;
    engine::Template dustIconPrefab;  // a UI_ResourceIcon
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Text> sliderStart;
    engine::Ref<engine::Text> sliderEnd;
    engine::Ref<engine::Text> sliderCurrent;
    engine::Ref<engine::Button> disenchantButton;

    std::vector<engine::Ref<RewardIconUI>> cardsFeeders;  // feeder i sits in slot i
    engine::Event<> onFeedChanged;                        // new each time the tab is shown
    engine::Ref<BarracksScene> scene;

    void OnDisenchantClick();
    void LoadStashCards(const std::vector<std::shared_ptr<Kestrune::ResourceRuntime>>& stashCards);
    // Into the next free slot, giving 1; nothing when every slot is taken.
    void AddFeeder(RewardIconUI* feeder);
    // Back to the front of the list, showing the full number owned again.
    void OnDropeBackFeeder(RewardIconUI* feeder);
    // result (may be empty) gets true as soon as the server accepts, false on a refusal.
    void SyncDisenchantWithServer(std::function<void(bool)> result);
    // Destroys the list, the feeders and the dust preview.
    void ClearTab();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardCalc();
    void SetSelectedFeeder(RewardIconUI* icon);
    void SetSliderDelegate(RewardIconUI* icon);
    void SetSelectedStashElement(RewardIconUI* icon);
    void UpdateSlotsState();
    void ClearScrollView(engine::GameObject* view);
    void OpenInfo(RewardIconUI* icon);
    void ShowSlider(bool shown);
    bool IsFeeder(const RewardIconUI* icon) const;
    void SetStashPress(RewardIconUI* icon);
};
