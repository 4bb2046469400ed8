/*
 * Turns a fight request into a server call and then into a battle scene loaded over the current
 * one. A start creates a CurrentBattleData and, depending on the entry point, goes straight to
 * StartBattle or first opens a versus popup whose fight button leads there. StartBattle checks
 * mana, army and arena items, sends the request and hands the answer to OnStartAnswer, which
 * stores the log, reports it, fires the after-battle event and shows the scene. Callbacks carry
 * their own battle record, because CurrentBattle may be replaced while a popup or request is open.
 */
#include "battle/BattleStarter.h"

#include <climits>
#include <utility>

#include "armies/ArmyPreviewPopups.h"
#include "battle/PopupVS.h"
#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "model/arena/ArenaRuntime.h"
#include "model/player/Player.h"
#include "widgets/PopupUseItem.h"

namespace Kestrune {
namespace {

// One row of the start table: the enemy type as the request spells it, the endpoint its start goes
// to, and the battle type that later selects the checks in CanFightCheck.
struct StartRow {
    const char* enemyType;
    const char* controller;
    BattleStarter::BattleType type;
};

// Endpoint and battle type do not map one to one: "A" and "P" share both, while
// "TripWanderingBoss" and "TripBoss" share the type TRIP_BOSS but go to different endpoints. A new
// enemy type needs a row here, otherwise Prepare refuses the fight.
constexpr StartRow kStartTable[] = {
    {"A", "/api/StartBattleArena", BattleStarter::BattleType::ARENA},
    {"P", "/api/StartBattleArena", BattleStarter::BattleType::ARENA},
    {"B", "/api/StartBattleBoss", BattleStarter::BattleType::STRANGER},
    {"FB", "/api/StartBattleFinalBoss", BattleStarter::BattleType::BOSS},
    {"D", "/api/StartBattleDefender", BattleStarter::BattleType::DEFENDER},
    {"TripDefender", "/api/TripStartBattleDefender", BattleStarter::BattleType::TRIP_DEFENDER},
    {"TripWanderingBoss", "/api/TripStartBattleBoss", BattleStarter::BattleType::TRIP_BOSS},
    {"TripBoss", "/api/TripStartBattleFinalBoss", BattleStarter::BattleType::TRIP_BOSS},
};

// A missing answer, a refusal and a Success text that cannot be read all count as failure.
bool Succeeded(const BaseResponse* answer) {
    return answer && IOManager::ReadBooleanText(answer->Success).value_or(false);
}

// Accepts null, since a fight started without a versus popup passes an empty one through
// StartBattle.
void SetInteractable(PopupVS* popup, bool on) {
    if (popup && popup->canvasGroup) popup->canvasGroup->interactable = on;
}

// "PopupOneButton" showing `message` as given.
void OpenMessage(const std::string& message) {
    // Without a scene the message goes to the log, so the reason for a refused fight is not lost.
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("BattleStarter: no scene to show '" + message + "' on");
        return;
    }
    scene->OpenPopup<PopupOneButton>("PopupOneButton", [message](PopupOneButton* popup) {
        if (popup && popup->Message) popup->Message->SetText(message);
    });
}

// Finds an arena by id among those not yet past. Null means the arena has ended or is not in the
// player's list, and callers must handle that.
std::shared_ptr<ArenaRuntime> CurrentArena(int arenaId) {
    for (const auto& arena : Player::Instance().AvailableArenas)
        if (arena && !arena->isPast && arena->ArenaID == arenaId) return arena;
    return nullptr;
}

}  // namespace

std::string BattleStarter::BattleTypeName(BattleType type) {
    switch (type) {
        case BattleType::ARENA: return "ARENA";
        case BattleType::STRANGER: return "STRANGER";
        case BattleType::BOSS: return "BOSS";
        case BattleType::DEFENDER: return "DEFENDER";
        case BattleType::TRIP_DEFENDER: return "TRIP_DEFENDER";
        case BattleType::TRIP_BOSS: return "TRIP_BOSS";
    }
    // Reached just for a value outside the enum, which is reported as its number: a cast 9 gives
    // "9".
    return std::to_string(static_cast<int>(type));
}

// Leaves both outputs untouched when it returns false. Prepare relies on this: the Controller of
// an unknown enemy type stays empty, and StartBattle refuses an empty Controller.
bool BattleStarter::Route(const std::string& enemyType, std::string& controller, BattleType& type) {
    for (const auto& row : kStartTable) {
        if (enemyType != row.enemyType) continue;
        controller = row.controller;
        type = row.type;
        return true;
    }
    return false;
}

// The PrepareBattle overloads differ just in what they leave out. Null opponent data means no
// versus popup, a null event keeps the record's own empty one, and an empty scene name means that
// no scene is loaded on leaving the battle.
void BattleStarter::PrepareBattle(const BattleRequest& battleRequest) { Prepare(battleRequest, nullptr, nullptr, ""); }

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData) {
    Prepare(battleRequest, &opponentData, nullptr, "");
}

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, std::shared_ptr<AfterBattleEvent> afterBattle,
                                  const std::string& sceneToLoad) {
    Prepare(battleRequest, nullptr, std::move(afterBattle), sceneToLoad);
}

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                                  const std::string& sceneToLoad) {
    Prepare(battleRequest, &opponentData, nullptr, sceneToLoad);
}

void BattleStarter::PrepareBattle(const BattleRequest& battleRequest, const OpponentData& opponentData,
                                  std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad) {
    Prepare(battleRequest, &opponentData, std::move(afterBattle), sceneToLoad);
}

// Builds the record for a fight outside StartArenaBattle. The request is copied, so the caller's
// object may go away once this returns. ArenaID stays 0 here, even for enemy type "A", which keeps
// ArenaAfterBattleUpdate from acting on such a fight.
void BattleStarter::Prepare(const BattleRequest& battleRequest, const OpponentData* opponentData,
                            std::shared_ptr<AfterBattleEvent> afterBattle, const std::string& sceneToLoad) {
    auto battle = std::make_shared<CurrentBattleData>();
    battle->Request = std::make_shared<BattleRequest>(battleRequest);
    battle->ToSceneNameAfterWin = sceneToLoad;
    // Replaced only by a real event, so isBattlePlayed keeps its default object when the caller
    // passes none.
    if (afterBattle) battle->isBattlePlayed = std::move(afterBattle);
    CurrentBattle = battle;
    if (!Route(battleRequest.enemyType, battle->Controller, battle->BattleType)) {
        // Outside the start table there is nowhere to send the fight: say so, show no popup.
        engine::Log::Write("BattleStarter: no start endpoint for the enemy type '" + battleRequest.enemyType + "'");
        GameController::Instance().ShowAlert("This fight cannot be started.");
        return;
    }
    RouteBattle(opponentData);
}

// The listener sits on the player's event, not in this object, so it has to be taken off here.
BattleStarter::~BattleStarter() { DropArmyListener(); }

void BattleStarter::DropArmyListener() {
    if (armyListener_) Player::Instance().DefaultArmyChanged.RemoveListener(armyListener_);
    // Resetting the handle makes a second call harmless, and several paths may each drop the same
    // listener.
    armyListener_ = {};
}

// Binds the fight button to one battle record. The object must be owned by a shared_ptr: otherwise
// weak_from_this gives an empty pointer and a press does nothing.
void BattleStarter::WireFight(PopupVS& popup, const std::shared_ptr<CurrentBattleData>& battle) {
    if (!popup.fightButton) return;
    engine::Ref<PopupVS> ref(&popup);
    std::weak_ptr<BattleStarter> weak = weak_from_this();
    // The popup starts the fight it was opened for, even once a later start has replaced
    // CurrentBattle.
    popup.fightButton->onClick.RemoveAllListeners();
    popup.fightButton->onClick.AddListener([weak, ref, battle] {
        if (auto starter = weak.lock(); starter && ref) starter->StartBattle(battle, ref);
    });
}

// Chooses between an immediate start and the versus popup. The opponent pointer is borrowed from
// the caller of PrepareBattle, so it must be copied before the popup callback, which may run after
// that caller has returned.
void BattleStarter::RouteBattle(const OpponentData* opponentData) {
    auto battle = CurrentBattle;
    if (!opponentData) {
        StartBattle(battle, {});
        return;
    }
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("BattleStarter: no scene to open the versus popup on");
        return;
    }
    std::weak_ptr<BattleStarter> weak = weak_from_this();
    // A copy of the class it is: the popup also fetches a boss's model.
    std::shared_ptr<const OpponentData> kept;
    if (const auto* boss = dynamic_cast<const BossData*>(opponentData)) kept = std::make_shared<BossData>(*boss);
    else kept = std::make_shared<OpponentData>(*opponentData);
    scene->OpenPopup<PopupVS>("PopupVS", [weak, kept, battle](PopupVS* popup) {
        auto self = weak.lock();
        // If the starter is gone by the time the popup opens, the popup is left unfilled and
        // unwired.
        if (!popup || !self) return;
        const OpponentData& opponent = *kept;
        popup->PopulateWithInfo(opponent);
        self->WireFight(*popup, battle);
        if (!opponent.Squads.empty()) {
            // The preview is offered only for an opponent with squads. The capture copies the
            // opponent by value, so the button still has its data after this callback ends.
            popup->MakeAvatarButton([opponent] {
                if (BaseScene* current = GameController::Instance().scene())
                    current->OpenPopup<PopupArmyPreview>("PopupArmyPreview", [opponent](PopupArmyPreview* preview) {
                        if (preview) preview->PopulateWithInfo(opponent);
                    });
            });
        }
    });
}

// Runs the check and sends the start. It is entered from the fight button, directly when there is
// no popup, and again after a bottle has been used, so nothing done before the check may assume a
// first call.
void BattleStarter::StartBattle(std::shared_ptr<CurrentBattleData> battle, engine::Ref<PopupVS> popup) {
    if (!battle || !battle->Request) return;
    if (battle->Controller.empty()) {
        if (popup) popup->Close();
        DropArmyListener();
        GameController::Instance().ShowAlert("This fight cannot be started.");
        return;
    }
    // Locked before the check and the request, so a second press cannot send a second start. Each
    // path that ends without an answer has to unlock it again; an answer closes the popup instead.
    SetInteractable(popup.Get(), false);
    if (!CanFightCheck(battle, popup)) {
        SetInteractable(popup.Get(), true);
        if (popup) popup->CloseLoading();
        return;
    }
    auto army = Player::Instance().defaultArmy();
    // Read at the moment of sending, so a default army changed while the popup was open is the one
    // that fights. Without a default army the index is 0.
    battle->Request->armyIndex = army ? army->armyId : 0;
    std::weak_ptr<BattleStarter> weak = weak_from_this();
    IOManager::Instance().SendNewRequest<BattleData>(
        battle->Controller, battle->Request,
        [weak, battle, popup](std::shared_ptr<BattleData> answer) {
            if (auto self = weak.lock()) self->OnStartAnswer(battle, popup, std::move(answer));
        },
        false,
        [popup] {
            // No answer to go on: the player may try again or give up.
            SetInteractable(popup.Get(), true);
            if (popup) popup->CloseLoading();
        });
}

// Finishes a start once the server has answered. The popup closes on a refusal too, but then no
// log is stored, no event fires and no scene loads.
void BattleStarter::OnStartAnswer(std::shared_ptr<CurrentBattleData> battle, engine::Ref<PopupVS> popup,
                                  std::shared_ptr<BattleData> answer) {
    if (popup) popup->Close();
    // An answer to an older start must not remove the listener that a newer arena fight has put
    // in.
    if (CurrentBattle == battle) DropArmyListener();
    if (!Succeeded(answer.get())) return;
    // The fight shown is the one answered, whichever start came last.
    CurrentBattle = battle;
    // Fixed order: the log first, analytics, the after-battle event, then the scene.
    battle->result = answer->IsWin;
    battle->BattleData = answer;
    if (auto* metric = GameController::Instance().metric.Get())
        metric->SendBattleEvent(BattleTypeName(battle->BattleType), battle->Request->enemyType,
                                battle->Request->enemyID, battle->result, battle->ArenaID);
    // Must come after CurrentBattle and BattleData are set, because the arena listener passes on
    // BattleData and ArenaAfterBattleUpdate reads the arena id from CurrentBattle.
    if (battle->isBattlePlayed) battle->isBattlePlayed->Invoke();
    ShowBattleScene();
}

void BattleStarter::ShowBattleScene() {
    // Checked first so that an unregistered scene leaves a log line instead of a load attempt. The
    // fight itself has already been recorded and reported by then.
    if (!engine::SceneManager::IsRegistered(kBattleScene)) {
        engine::Log::Write("BattleStarter: no scene \"BattleScene\" is registered; the battle is not shown");
        return;
    }
    GameController::Instance().LoadScene<BaseScene>(kBattleScene, engine::LoadSceneMode::Additive, [](BaseScene* root) {
        // Input keeps going through the scene below.
        if (!root || !root->gameObject()->scene()) return;
        // Only the root objects of the battle scene are looked at; an object named "EventSystem"
        // deeper down stays active.
        for (engine::GameObject* object : root->gameObject()->scene()->GetRootGameObjects())
            if (object && object->name == "EventSystem") object->SetActive(false);
    });
}

// Tells whether the start may be sent now. False can also mean that the bottle popup has been
// opened: the fight then resumes through a fresh StartBattle, which runs the whole check again.
bool BattleStarter::CanFightCheck(const std::shared_ptr<CurrentBattleData>& battle, engine::Ref<PopupVS> popup) {
    const BattleType battleType = battle->BattleType;
    Player& player = Player::Instance();
    auto army = player.defaultArmy();
    // No default army costs 0 mana, so it passes the mana limit below and is refused by the card
    // check instead.
    const int manaCost = army ? army->ManaCost() : 0;
    std::shared_ptr<Stat> fatigue;
    if (auto* found = player.namedStats.Find("FATIGUE")) fatigue = *found;
    const int maxMana = fatigue ? fatigue->MaxValue() : 0;
    // Compares the cost with the maximum, not the current value: an army costing 12 against a
    // maximum of 10 could not be paid for even when full, so no bottle is offered. A missing stat
    // counts as a maximum of 0.
    if (maxMana < manaCost) {
        OpenMessage("Not enough maximum value of Mana to fight this army...");
        return false;
    }
    // One card in one squad is enough; null squads and empty ones are passed over.
    bool hasCard = false;
    if (army)
        for (const auto& squad : army->ArmySquads) hasCard = hasCard || (squad && !squad->squadMembers.empty());
    if (!hasCard) {
        OpenMessage(GameController::Instance().GetTranslate(
            "You can't fight with empty army! Please add minimum 1 card to your army in Barracks."));
        return false;
    }
    // Arena fights are paid for with the arena's items and skip this current mana check; the other
    // types need the mana now. With 5 left and a cost of 8 the bottle popup opens, while exactly 8
    // is enough.
    if (battleType != BattleType::ARENA) {
        if ((fatigue ? fatigue->EffectiveValue() : 0) >= manaCost) return true;
        BaseScene* scene = GameController::Instance().scene();
        if (!scene) return false;
        std::weak_ptr<BattleStarter> weak = weak_from_this();
        // The text is kept as the game has it, though it says the opposite of the case.
        scene->OpenPopup<PopupUseItem>("PopUpUseItem", [weak, battle, popup](PopupUseItem* use) {
            if (!use) return;
            // A player without a bottle is offered one for gems: with amount 1 the popup would
            // only ever try to drink one the player does not hold.
            const auto* held = Player::Instance().namedResources.Find("Fatigue bottle");
            const int amount = held && *held && (*held)->Amount() > 0 ? 1 : 0;
            use->PopulateWithInfo(std::make_shared<ResourceRuntime>("Fatigue bottle", amount, 0, INT_MAX, true),
                                  "You Have enough Mana to fight. Please use a Bottle of Mana.", "Drink",
                                  UseItemTypes::BUY_AND_USE);
            use->afterUseEvent.AddListener([weak, battle, popup] {
                // Goes back through StartBattle rather than sending directly, so if the mana is
                // still too low after one bottle, the popup is offered again.
                if (auto self = weak.lock()) self->StartBattle(battle, popup);
            });
        });
        return false;
    }
    auto arena = CurrentArena(battle->ArenaID);
    // With no current arena of this id there is no item cost to compare, so the start goes out and
    // the server's answer decides.
    if (!arena) return true;
    // Without the item the player holds none of it.
    auto items = arena->PlayerState ? arena->PlayerState->Items : nullptr;
    // Missing items count as 0: with a BattleCost of 3, holding 2 or none refuses the fight and 3
    // allows it.
    if ((items ? items->Amount() : 0) >= arena->BattleCost) return true;
    OpenMessage("Not enough items of " + (items ? items->name : arena->BattleForItem) + " to fight...");
    return false;
}

// Sets type and endpoint itself instead of going through Route, and records the arena id that the
// item check and the later refresh need. Berserk fights start at once; others wait for the versus
// popup.
void BattleStarter::StartArenaBattle(const ArenaBattleRequest& request, const OpponentData& data) {
    auto battle = std::make_shared<CurrentBattleData>();
    battle->BattleType = BattleType::ARENA;
    // Created as an ArenaBattleRequest although the field holds the base type, so the arena part
    // of the request is kept.
    battle->Request = std::make_shared<ArenaBattleRequest>(request);
    battle->ArenaID = request.arenaID;
    battle->Controller = "/api/StartBattleArena";
    CurrentBattle = battle;
    std::weak_ptr<BattleStarter> weak = weak_from_this();
    battle->isBattlePlayed->AddListener([weak, battle] {
        if (auto self = weak.lock()) self->ArenaAfterBattleUpdate(battle->BattleData);
    });
    // Removes the listener of an earlier arena start before the berserk branch, which adds none of
    // its own.
    DropArmyListener();
    if (request.arenaBerserk) {
        StartBattle(battle, {});
        return;
    }
    auto arenaRequest = battle->Request;
    // One listener at a time, dropped when this start ends or the popup goes.
    armyListener_ = Player::Instance().DefaultArmyChanged.AddListener([arenaRequest] {
        // With no default army at the time of the change, the request keeps the index it had.
        if (auto army = Player::Instance().defaultArmy()) arenaRequest->armyIndex = army->armyId;
    });
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        DropArmyListener();
        return;
    }
    scene->OpenPopup<PopupVS>("PopupVS", [weak, request, data, battle](PopupVS* popup) {
        auto self = weak.lock();
        if (!popup || !self) return;
        // Attached before the enemy lookup, so that the early Close below also drops the army
        // listener. The comparison protects a newer start: closing an older popup must not take
        // away that one's listener.
        popup->onClosePopup.AddListener([weak, battle] {
            auto starter = weak.lock();
            if (starter && starter->CurrentBattle == battle) starter->DropArmyListener();
        });
        // Looked up again by id rather than captured, because the arena list may have changed
        // before the popup opened.
        auto arena = CurrentArena(request.arenaID);
        const Enemy* enemy = nullptr;
        if (arena && arena->PlayerState)
            for (const auto& candidate : arena->PlayerState->Enemies)
                if (candidate.Type == request.enemyType && candidate.Id == request.enemyID) enemy = &candidate;
        if (!enemy) {
            // The arena no longer offers this enemy: nothing to fight.
            popup->Close();
            GameController::Instance().ShowAlert(GameController::Instance().GetTranslate("This enemy is no longer in the arena."));
            return;
        }
        popup->PopulateWithInfo(data);
        self->WireFight(*popup, battle);
        // Copies the enemy, since the pointer leads into the arena's own list and is good only
        // while that list stands unchanged.
        popup->MakeAvatarButton([shown = *enemy] {
            if (BaseScene* current = GameController::Instance().scene())
                current->OpenPopup<PopupArmyPreview>("PopupArmyPreview", [shown](PopupArmyPreview* preview) {
                    if (preview) preview->PopulateWithInfo(shown);
                });
        });
    });
}

// Brings the arena up to date with the fight just played. It works on CurrentBattle, so it belongs
// in the after-battle event, where OnStartAnswer has already set it. An ArenaID of 0 marks a fight
// without an arena record and is skipped.
void BattleStarter::ArenaAfterBattleUpdate(std::shared_ptr<BattleData> data) {
    if (!data || !data->PlayerState || !CurrentBattle || CurrentBattle->ArenaID <= 0) return;
    auto arena = CurrentArena(CurrentBattle->ArenaID);
    if (!arena || !arena->PlayerState) return;
    const auto& held = arena->PlayerState->NearestReward;
    const auto& got = data->PlayerState->NearestReward;
    // Without a nearest reward on either side, refresh: the arena's answer is right either way.
    if (held && got && held->Count == got->Count) {
        arena->PlayerState->UpdateState(*data->PlayerState);
        return;
    }
    auto request = std::make_shared<ArenaRefreshRequest>();
    request->arenaID = arena->ArenaID;
    // Copied so that the callback has a state to fall back on whatever happens to the log
    // meanwhile.
    const ArenaPlayerState state = *data->PlayerState;
    IOManager::Instance().SendHiddenRequest<ShowArenasResponse>(
        "api/ShowArenaSingle", request, [arena, state](std::shared_ptr<ShowArenasResponse> answer) {
            if (Succeeded(answer.get()))
                for (const auto& fresh : answer->Arenas)
                    if (fresh.ArenaID == arena->ArenaID) {
                        arena->UpdateArenaData(fresh, false);
                        return;
                    }
            // Reached when the refresh is refused or its answer lacks this arena: the state from
            // the log is applied instead.
            if (arena->PlayerState) arena->PlayerState->UpdateState(state);
        });
}

// Starts from a fresh record with no request or return scene, so ExitFromBattle has no scene to
// load after a watched battle. CurrentBattle is replaced at once, but its log stays null until the
// answer arrives.
void BattleStarter::WatchSavedBattle(const std::string& controller, const BattleReplayRequest& requestData) {
    auto battle = std::make_shared<CurrentBattleData>();
    CurrentBattle = battle;
    std::weak_ptr<BattleStarter> weak = weak_from_this();
    IOManager::Instance().SendNewRequest<BattleReplayResponse>(
        controller, std::make_shared<BattleReplayRequest>(requestData),
        [weak, battle](std::shared_ptr<BattleReplayResponse> answer) {
            auto self = weak.lock();
            // A refused answer or one without a battle ends here, and no scene is loaded.
            if (!self || !Succeeded(answer.get()) || !answer->Battle) return;
            battle->result = answer->Battle->IsWin;
            battle->BattleData = answer->Battle;
            if (!engine::SceneManager::IsRegistered(kBattleScene)) {
                engine::Log::Write("BattleStarter: no scene \"BattleScene\" is registered; the battle is not shown");
                return;
            }
            GameController::Instance().LoadScene<BaseScene>(kBattleScene, engine::LoadSceneMode::Additive);
        });
}

// Unloads the battle scene, then follows the record's return scene if one is set. The result is
// not looked at, so that scene is loaded after a defeat as well as after a win.
void BattleStarter::ExitFromBattle() {
    GameController::Instance().UnloadAddictiveScene(kBattleScene);
    const std::string next = CurrentBattle ? CurrentBattle->ToSceneNameAfterWin : std::string();
    if (!next.empty()) engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Single);
}

// Leaves CurrentBattle untouched, so the reloaded scene finds the same log. Nothing is sent to the
// server, and the after-battle event does not fire again.
void BattleStarter::ReplayBattle() {
    GameController::Instance().UnloadAddictiveScene(kBattleScene);
    GameController::Instance().LoadScene<BaseScene>(kBattleScene, engine::LoadSceneMode::Additive);
}

}  // namespace Kestrune
