#pragma once
// The level-up tab: the player picks a target level on a slider; the tab works out the experience
// the card still needs, spreads it greedily over the player's dust that fits the card (in the
// order of the player's resource table), shows the gold cost and previews the card's stats at the
// target level through modifiers, and on Upgrade sends "/api/ImproveCard" with one row per dust.
// The answer's card values are copied onto the card the tab was given. The preview is undone when
// the tab hides (and by the hosting popup when it closes). Main loop only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "records/CardRequests.h"
#include "records/StaticDataRecords.h"
#include "widgets/IndicatingBar.h"

class UpgradeCard : public engine::Behaviour {
public:
    // One dust row: the player's dust resource, its row and the row's private stat, whose
    // effective value is the number of items the row gives.
    struct Feeder {
        std::shared_ptr<Kestrune::ResourceRuntime> resource;
        engine::Ref<IndicatingBar> row;
        std::shared_ptr<Kestrune::Stat> stat;
    };
    using Feeders = std::vector<Feeder>;

    // Set in the template.
    engine::Template resourceIndicator;  // a UI_ResourceIcon whose indicator is the row's bar
    engine::Ref<engine::GameObject> ResourcesContent;
    engine::Ref<engine::Animator> animator;          // optional
    engine::Ref<engine::ParticleSystem> WowEffect;   // optional
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Button> PlusButton;
    engine::Ref<engine::Button> MinusButton;
    engine::Ref<engine::Slider> LevelSlider;
    engine::Ref<engine::Text> Levels;
    engine::Ref<engine::Text> Exp;
    engine::Ref<engine::Text> SliderStart;
    engine::Ref<engine::Text> SliderEnd;
    engine::Ref<engine::Text> SliderCurrent;
    engine::Ref<IndicatingBar> atkText;     // optional
    engine::Ref<IndicatingBar> healthText;  // optional
    engine::Ref<IndicatingBar> levelText;   // optional

    // Working state.
    std::shared_ptr<Kestrune::CardRuntime> _upgrading;
    std::shared_ptr<Kestrune::ExpToLevel> _expToLevelDictionary;
    Feeders feederCards;  // in feeder order
    std::shared_ptr<Kestrune::Stat> _amountOfMoney;  // the gold row: the cost

    // Fills the tab for the card; showFeedersBack goes to every row's icon background.
    void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card, bool showFeedersBack);
    // Sends the upgrade for the current target level; result (may be empty) gets true on success.
    void SyncUpgradeWithServer(std::function<void(bool)> result);
    // Spreads the experience need from the card's level to toLevel over the rows; true when the
    // rows cover it. Writes the rows' and the cost's modifiers and the Exp label.
    bool CalcResources(Feeders& feeders, int toLevel);
    // Previews LEVEL, EXPERIENCE, ATTACK and HEALTH at toLevel with overExp experience left over.
    void UpdateCardStats(int toLevel, int overExp);
    void AddFeeders(bool showFeedersBack);
    // The slider moved: preview and button state for the target level.
    void OnSliderChanged(float value);
    // Takes the card's previews and the gold preview off.
    void ClearPreview();
    // The slider back at the card's own level, so nothing is previewed.
    void BackToCardLevel();

    void OnEnable() override;
    void OnDisable() override;

    // The built content page.
    static UpgradeCard* Build(engine::GameObject* parent, const std::string& name);

private:
    // The table rows of the levels from the card's base level towards toLevel (capped at the
    // LEVEL maximum); nothing when the table lacks one of them.
    std::optional<std::vector<Kestrune::ExpToLevelData>> Steps(int toLevel) const;
    Feeder AddRow(std::shared_ptr<Kestrune::ResourceRuntime> resource, bool showFeedersBack);
    void OnAnswer(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer, const std::function<void(bool)>& result);
    void CopyServerValues(const Kestrune::UpgradeCardResponse& answer);
};
