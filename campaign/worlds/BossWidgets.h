#pragma once
// The small boss widgets: the popup of the wandering bosses that can be fought now with its rows,
// the trip region's boss card, a location's defender list and a final-boss summary. Main loop only.
#include <memory>
#include <optional>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/BattleRecords.h"
#include "records/OpponentRecords.h"
#include "widgets/TimerUI.h"

namespace Kestrune {

class BossRuntime;
class Location;

class SingleBossPrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ATK;
    engine::Ref<engine::Text> Health;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Picture;
    engine::Ref<::Orvenna_Main::TimerUI> TimerUi;

    void PopulateWithInfo(std::shared_ptr<BossRuntime> boss);
};

// "PopupAvailableBosses": one row per boss present; a row's press fights it ("B").
class PopupAvailableBosses : public Popup {
public:
    engine::Template rowPrefab;  // carries a SingleBossPrefab
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Transform> Content;

    // Bosses not Available or whose Timer ran out are left out, whatever the caller passed.
    void PopulateWithInfo(const std::vector<std::shared_ptr<BossRuntime>>& bosses);
};

// The trip region's final-boss card.
class BossPanelUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Attack;
    engine::Ref<engine::Text> Health;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> CostForFight;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<engine::Button> FightButton;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<::Orvenna_Main::TimerUI> timerUi;
    std::shared_ptr<BossRuntime> bossRuntime;
    BattleRequest request;
    OpponentData _data;

    void PopulateWithInfo(std::shared_ptr<BossRuntime> boss);
};

// The siege's rows are the arena's enemy rows (the arena lies above the campaign): the arena
// registers the row under kEnemyRowPath and installs PopulateDefenderRow. Without them each row is
// a plain text.
struct SiegeHooks {
    static constexpr const char* kEnemyRowPath = "Arena/ArenaEnemyUI";  // ArenaEnemyUI::kTemplate
    // Fills an enemy row with the defender and gives its own fight button (null when it has none);
    // nothing when the row is not an enemy row.
    static engine::Hook<std::optional<engine::Button*>(engine::GameObject* row, const Defender& defender)>
        PopulateDefenderRow;
};

// A location's defenders; a row's press fights it ("D").
class PopupSiege : public Popup {
public:
    engine::Template rowPrefab;  // the arena's enemy row when it is registered; else a plain row
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Transform> Content;

    void PopulateWithInfo(std::shared_ptr<Location> location);
};

class FinalBossUI : public engine::Behaviour {
public:
    std::shared_ptr<BossRuntime> boss;
    engine::Ref<engine::Image> BossIcon;
    engine::Ref<engine::Transform> cardsBar;
    engine::Ref<engine::Text> Name;
    engine::Template rewardPrefab;  // carries a RewardIconUI

    void PopulateWithInfo(std::shared_ptr<BossRuntime> shown);
};

// A default-army request for that enemy.
BattleRequest BossRequest(int enemyID, const std::string& enemyType);

void RegisterBossWidgetTemplates();

}  // namespace Kestrune
