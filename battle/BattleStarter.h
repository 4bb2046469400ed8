#pragma once
// The single entry to every fight (GameController::BattleStarter, installed by RegisterBattle). It
// picks the start endpoint and battle type from the request's enemy type, shows the versus popup
// when it has an opponent record, checks that the player can fight, sends the start with the
// default army, keeps the log, reports the fight, fires the after-battle event and loads
// "BattleScene" on top of the current scene. It also starts arena fights and refreshes the arena
// after them, shows stored battles, replays the last log and leads out of the battle scene.
// Every call returns at once; answers arrive on the main loop.
#include <memory>
#include <string>

#include "core/hooks/BattleLauncher.h"
#include "engine/object/Ref.h"
#include "records/BattleRecords.h"

class PopupVS;

namespace Kestrune {

class BattleStarter : public BattleLauncher, public std::enable_shared_from_this<BattleStarter> {
public:
    enum class BattleType : int { ARENA = 0, STRANGER = 1, BOSS = 2, DEFENDER = 3, TRIP_DEFENDER = 4, TRIP_BOSS = 5 };

    // The battle being started or the last one started; replaced by every new start.
    struct CurrentBattleData {
        int ArenaID = 0;
        std::shared_ptr<Kestrune::BattleData> BattleData;  // the log; null until the start answer
        BattleStarter::BattleType BattleType = BattleStarter::BattleType::ARENA;
        std::string Controller;  // the start endpoint; empty for an enemy type it does not know
        bool inLocation = false;
        int LoacationID = 0;
        std::shared_ptr<BattleRequest> Request;  // an ArenaBattleRequest for arena fights
        bool result = false;                     // the log's IsWin
        std::string ToSceneNameAfterWin;         // loaded when leaving the battle; empty: none
        int WorldId = 0;
        std::shared_ptr<AfterBattleEvent> isBattlePlayed = std::make_shared<AfterBattleEvent>();
    };

    static constexpr const char* kBattleScene = "BattleScene";

    std::shared_ptr<CurrentBattleData> CurrentBattle;

    // The battle type's name, as analytics reports it.
    static std::string BattleTypeName(BattleType type);
    // The start table: endpoint and battle type of an enemy type (exact match); false for a type
    // outside it.
    static bool Route(const std::string& enemyType, std::string& controller, BattleType& type);

    void PrepareBattle(const BattleRequest& battleRequest) override;
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData) override;
    void PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                       const std::string& sceneToLoad = "") override;
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                       const std::string& sceneToLoad) override;
    void PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                       std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad = "") override;

    // An arena fight from the arena opponent row: no versus popup in berserk mode.
    void StartArenaBattle(const ArenaBattleRequest& request, const OpponentData& data);
    // Fetches a stored battle from `controller` and shows it: no check, no event, no analytics.
    void WatchSavedBattle(const std::string& controller, const BattleReplayRequest& requestData);
    // The finish popup's ways out: unload the battle scene (then load ToSceneNameAfterWin when
    // set), or unload it and play the same log again.
    void ExitFromBattle();
    void ReplayBattle();
    // After an arena fight: applies the log's arena state, or refreshes the arena when its next
    // power reward changed.
    void ArenaAfterBattleUpdate(std::shared_ptr<Kestrune::BattleData> data);

private:
    void Prepare(const BattleRequest& battleRequest, const OpponentData* opponentData,
                 std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad);
    void RouteBattle(const OpponentData* opponentData);
    void StartBattle(engine::Ref<PopupVS> popup);
    bool CanFightCheck(BattleType battleType, engine::Ref<PopupVS> popup);
    void OnStartAnswer(std::shared_ptr<CurrentBattleData> battle, engine::Ref<PopupVS> popup,
                       std::shared_ptr<Kestrune::BattleData> answer);
    void ShowBattleScene();

    bool armyListenerAdded_ = false;  // the arena fights' DefaultArmyChanged listener
};

}  // namespace Kestrune
