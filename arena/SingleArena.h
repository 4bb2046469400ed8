#pragma once
// The single arena panel of the arena scene: name and countdown, the player's counters, the
// nearest reward, the offered enemies with a fight button each, the entry item, the bless and
// series-bonus items, the normal/berserk switch, and the reward, leaderboard and paid-refresh
// buttons. It redraws whenever the arena's standing changes. Main loop only.
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/ArenaRecords.h"
#include "records/BattleRecords.h"
#include "records/OpponentRecords.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TimerUI.h"

class ArenaScene;

namespace Kestrune {

class ArenaRuntime;
class RuntimePlayerStateOnArena;

class SingleArenaManager : public engine::Behaviour {
public:
    // Raised with the new mode when the fight mode changes; every enemy row listens.
    class ModeIsChanged : public engine::Event<bool> {};

    std::shared_ptr<ArenaRuntime> Arena;
    engine::Ref<ArenaScene> scene;
    ModeIsChanged arenaModeChanged;

    engine::Ref<engine::Text> arenaName;
    engine::Ref<::Orvenna_Main::TimerUI> arenaTimer;
    engine::Ref<engine::Text> nearestCount;
    engine::Ref<engine::Transform> nearestItems;
    engine::Ref<engine::GameObject> nearestCollected;
    engine::Ref<engine::Transform> enemyList;
    engine::Template enemyTemplate;
    engine::Ref<engine::GameObject> rewardBower;
    engine::Ref<engine::Button> allRewardsButton;
    engine::Ref<IndicatingBar> powerCounter, placeCounter, winsCounter, lossesCounter, itemCounter;
    engine::Ref<engine::Image> blessIcon, seriesBonusIcon;
    engine::Ref<::Orvenna_Main::TimerUI> blessTimer, seriesBonusTimer;
    engine::MaterialPtr blessMaterial, seriesBonusMaterial, berserkButtonMaterial;
    engine::Ref<engine::Button> berserkButton;
    engine::Ref<engine::Text> modeText, multiplierText;
    engine::Ref<engine::Button> homeButton, refreshButton, blessButton, seriaBonusButton, restoreBonusButton,
        berserkInfoButton;

    void PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena);
    // The standing changed: stops listening and fills the panel again with the same arena.
    void Call();
    void CheckBonuses();
    // The preference "BerserkArenaMode" above 0; set writes 1 only when the VIP level opens berserk.
    bool isBerserk() const;
    void setIsBerserk(bool value);

    void OnHomeClick();
    void OnRefreshClick();
    void AddBlessButtonOnClick();
    void AddSeriaBonusButtonOnClick();
    void RestoreBonusButtonOnClick();
    void BerserkInfoButtonOnClick();

    void Start() override;  // binds the scene buttons
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRewardMarker();
    // "/api/ShowArenaSingle" for this arena, refreshing the matching arenas, then `then`.
    void RefreshThen(std::function<void()> then);
    void OpenItemPopup(const std::string& key, ::Orvenna_Main::TimerUI* timerView, bool alwaysRecheck);
    engine::ListenerHandle stateListener_{};
    engine::ListenerHandle blessListener_{}, bonusListener_{};
    std::shared_ptr<RuntimePlayerStateOnArena> listenedState_;
};

class ArenaEnemyUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Arena/ArenaEnemyUI";

    Enemy enemy;
    std::shared_ptr<ArenaRuntime> arena;
    std::shared_ptr<ArenaBattleRequest> request;

    engine::Ref<engine::Text> nameText, powerForWinText, attackText, healthText, costText;
    engine::Ref<engine::Image> avatar, itemIcon, rowImage;
    engine::SpritePtr normalPicture, berserkPicture;
    engine::Ref<engine::Button> fightButton, infoButton;
    engine::Ref<engine::GameObject> Win, Loose;

    void PopulateWithInfo(const Enemy& shown, std::shared_ptr<ArenaRuntime> shownArena, bool isBerserk,
                          engine::Event<bool>& berserkMode);
    // A siege defender's row: no fight request.
    void PopulateWithInfo(const Defender& defender);
    void UpdateMode(bool isBerserk);
    const OpponentData& opponent() const { return opponent_; }

    static void RegisterTemplate();
    // Makes the campaign's siege popup fill its rows as siege rows of this class (SiegeHooks).
    static void InstallSiegeRows();

private:
    void ShowTexts();
    OpponentData opponent_;
    bool berserk_ = false;
};

}  // namespace Kestrune
