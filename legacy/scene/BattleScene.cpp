/*
 * Plays a recorded battle: Start takes the log from the battle starter, PrepareArmies puts its
 * squads on the board and a coroutine runs the battle. Squads and the board views share the same
 * state objects, so a logged state written by UpdateSquadParameters reaches what the view holds.
 * playSpeed stretches the waits and is kept in the preferences. A skip ends the coroutine, applies
 * the last turn's states and opens the finish popup, which also opens when there is no log. After
 * a loss the popup can carry a booster offer.
 */
#include "legacy/scene/BattleScene.h"

#include "battle/BattleStarter.h"
#include "battle/PopupFinishBattle.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/hooks/OfferHooks.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/shop/RuntimeOfferLot.h"

namespace Kestrune {
namespace {

BattleStarter* Starter() {
    return dynamic_cast<BattleStarter*>(GameController::Instance().BattleStarter.get());
}

GraphicCollection* Graphics() { return GameController::instance ? GameController::instance->graphics() : nullptr; }

engine::Transform* FindPosition(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? found->transform() : nullptr;
}

// Old listeners go first, so one press runs one action even if the button was wired before.
void Rewire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// playSpeed is a wait factor, so the largest value is the slowest. The button yields 2.5, 1.75 and
// 1.0; the limits 2.4 and 1.7 lie just below the first two, so a float that comes back slightly
// off still gives x1, x2 or x4.
std::string BattleScene::SpeedName(float speed) { return speed >= 2.4f ? "x1" : (speed >= 1.7f ? "x2" : "x4"); }

// Runs the other way from playSpeed: at 1.0, where waits are shortest, the boss moves 2.5 times as
// fast.
float BattleScene::BossAnimatorSpeed(float speed) { return speed >= 2.4f ? 1.0f : (speed >= 1.7f ? 1.45f : 2.5f); }

void BattleScene::Start() {
    auto& prefs = Preferences::Current();
    const float stored = prefs.GetFloat(kSpeedPref, 0);
    // A missing key reads as 0, and the button never stores less than 1.0, so a value up to 0.9
    // means nothing usable is saved and the scene's own playSpeed is written instead.
    if (stored <= 0.9f) {
        prefs.SetFloat(kSpeedPref, playSpeed);
        prefs.Save();
    } else {
        playSpeed = stored;
    }
    if (auto* text = speedButtonText.Get()) text->SetText(SpeedName(playSpeed));
    engine::Ref<BattleScene> self(this);
    Rewire(SpeedButton.Get(), [self] {
        if (self) self->OnSpeedButtonClick();
    });
    engine::Log::Write("PlaySpeed on start = " + std::to_string(playSpeed));

    scene = GameController::Instance().scene();
    SceneData = Player::_gameConfiguration.get() ? Player::_gameConfiguration->staticDataGetters : decltype(SceneData){};

    BattleStarter* starter = Starter();
    _battleData = starter && starter->CurrentBattle ? starter->CurrentBattle->BattleData : nullptr;
    if (!_battleData) {
        // Nothing to play: the finish popup still leads the player away.
        engine::Log::Write("BattleScene: no battle log to play");
        _battleData = std::make_shared<BattleData>();
        OpenFinishPopup();
        return;
    }
    PrepareArmies(*_battleData);
    mainTask = StartCoroutine(MainBattle());

    const bool stranger = starter->CurrentBattle->BattleType == BattleStarter::BattleType::STRANGER;
    if (!stranger && !_battleData->IsWin) {
        engine::Log::Write("TUNER ALT Asking a question ");
        // The answer may come after the scene is gone, hence the test of self. booster is read
        // when the finish popup opens.
        OfferHooks::AskOffer("looseBooster", [self](std::shared_ptr<Shop::RuntimeOfferLot> offer) {
            if (!self || !offer) return;
            engine::Log::Write("TUNER ALT income = " + std::to_string(offer->OfferID));
            self->booster = std::move(offer);
        });
    }
}

void BattleScene::OnDestroy() {
    // OfferIsBought belongs to OfferHooks and outlives the scene, so the listener has to be taken
    // off.
    if (listeningBought_) OfferHooks::OfferIsBought.RemoveListener(bought_);
    listeningBought_ = false;
}

void BattleScene::PrepareArmies(const BattleData& battleData) {
    if (GraphicCollection* graphics = Graphics(); graphics && Background) {
        const ImageArt art = graphics->GetBackGroundImage(battleData.Back);
        if (art.picture) Background->sprite = art.picture;
        Background->SetSharedMaterial(art.material);
    }
    PlayerSquads.clear();
    OpponentSquads.clear();
    for (const BDataSquad& data : battleData.Armies.Player) {
        auto squad = std::make_shared<SquadRuntime>(data);
        AddSquadOnBattleField(squad, FindPosition("PlayerBoard/SquadPosition " + std::to_string(data.Squad)));
        Squads.push_back(squad);
    }
    for (const BDataSquad& data : battleData.Armies.Opponent) {
        auto squad = std::make_shared<SquadRuntime>(data);
        std::string place;
        // Numbers above 3 mark a boss: Squad 4 goes to AddBossOnBattleField, Squad 2 to
        // "OpponentBoard/SquadPosition 2".
        if (data.Squad > 3) {
            place = "BattlefieldCanvas";
            AddBossOnBattleField(squad, FindPosition(place));
        } else {
            place = "OpponentBoard/SquadPosition " + std::to_string(data.Squad);
            AddOpponentSquadOnBattleField(squad, FindPosition(place));
        }
        Squads.push_back(squad);
        engine::Log::Write(place);
    }
}

// Fits a view to the screen shape. At 4:3 (1.33) a player squad sits at y -15 with scale 0.75, at
// 16:9 (1.78) at -14 with 1, at 20:9 (2.22) at -13 with 1.1; without a camera, 1.6 selects the
// middle case.
void BattleScene::PlaceView(BoardSquad* view, bool player) {
    const float aspect = camera ? camera->aspect() : 1.6f;
    float y = player ? -14.0f : 14.0f, scale = 1;
    if (aspect < 1.5f) {
        y = player ? -15.0f : 16.0f;
        scale = 0.75f;
    } else if (aspect > 1.9f) {
        y = player ? -13.0f : 13.0f;
        scale = 1.1f;
    }
    view->transform()->localPosition = {0, y, -1};
    // Multiplies the template's scale instead of replacing it, so a second call on the same view
    // would scale it again.
    view->transform()->localScale = view->transform()->localScale * scale;
    if (player) _squadBaseScale = view->transform()->localScale;
}

void BattleScene::AddSquadOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform* position) {
    if (!position) {
        // A log squad without its board spot is kept for its states but not shown.
        engine::Log::Write("BattleScene: no board spot for player squad " + std::to_string(squad->squadNumber));
        return;
    }
    auto* view = engine::Instantiate<BoardSquad>(playerSquadTemplate, position, true);
    if (!view) return;
    PlaceView(view, true);
    // The view gets the same object that PrepareArmies puts into Squads, not a copy.
    view->PrepareForBattle(std::move(squad));
    PlayerSquads.push_back(view);
}

void BattleScene::AddOpponentSquadOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform* position) {
    if (!position) {
        engine::Log::Write("BattleScene: no board spot for opponent squad " + std::to_string(squad->squadNumber));
        return;
    }
    auto* view = engine::Instantiate<BoardSquad>(opponentSquadTemplate, position, true);
    if (!view) return;
    PlaceView(view, false);
    view->PrepareForBattle(std::move(squad));
    OpponentSquads.push_back(view);
}

// Finds the model by the first member's GraphicPartName and falls back to bossTemplate; with
// neither, no boss appears and BossSquad stays as it was.
void BattleScene::AddBossOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform*) {
    std::string name;
    if (!squad->squadMembers.empty() && squad->squadMembers.front() && squad->squadMembers.front()->CardType())
        name = squad->squadMembers.front()->CardType()->GraphicPartName;
    engine::Template model = bossTemplate;
    engine::Template terrain;
    if (GraphicCollection* graphics = Graphics()) {
        ModelArt art = graphics->GetBossFull(name);
        if (art.model) model = art.model;
        terrain = graphics->GetBackTerrain(name + "_map");
    }
    // A terrain named after the boss takes the place of the background, so the background is
    // hidden; without one it stays.
    if (terrain) {
        engine::Log::Write("Boss terrain with name " + name + "_map != null");
        engine::Instantiate(terrain, BossTerrainPoint.Get());
        if (Background) Background->gameObject()->SetActive(false);
    } else {
        engine::Log::Write("Boss terrain with name " + name + "_map == null");
    }
    engine::GameObject* boss = model ? engine::Instantiate(model, BossPlace.Get()) : nullptr;
    if (!boss) return;
    boss->transform()->localPosition = {0, 0, -1};
    // A model from the content bundles carries no squad view of this scene: it gets a bare one.
    auto* view = boss->GetComponentInChildren<BoardSquad>(true);
    if (!view) view = boss->AddComponent<BoardSquad>();
    // An animator is looked for in the model before one is added, since the playback speed and the
    // boss's triggers go through it.
    if (!view->BossAnimator) view->BossAnimator = boss->GetComponentInChildren<engine::Animator>(true);
    if (!view->BossAnimator) view->BossAnimator = boss->AddComponent<engine::Animator>();
    if (auto* animator = view->BossAnimator.Get()) animator->speed = BossAnimatorSpeed(playSpeed);
    view->PrepareForBattle(std::move(squad));
    BossAnimator = view->BossAnimator;
    if (auto* animator = BossAnimator.Get()) animator->SetTrigger("taunt");
    for (auto& card : view->Cards)
        if (card) card->gameObject()->SetActive(false);
    BossSquad = view;
}

// A squad number without a view in its army's list falls back to the boss, which is kept outside
// both lists; the result is null when there is no boss either.
BoardSquad* BattleScene::GetSquad(const BDataSquad& data) const {
    const auto& list = data.Army == BattleArmy::PLAYER ? PlayerSquads : OpponentSquads;
    for (const auto& ref : list)
        if (BoardSquad* view = ref.Get(); view && view->CurrentSquad && view->CurrentSquad->squadNumber == data.Squad)
            return view;
    return BossSquad.Get();
}

// Both armies use the same squad numbers, so the match needs the army too: without it, opponent
// squad 2 could write into player squad 2.
void BattleScene::UpdateSquadParameters(const BDataSquad& squad) {
    for (const auto& runtime : Squads) {
        if (!runtime || runtime->squadNumber != squad.Squad || runtime->Army != squad.Army) continue;
        auto stat = [&](const char* name) {
            const auto* s = runtime->namedStats.Find(name);
            return s ? *s : nullptr;
        };
        auto attack = stat("ATTACK"), health = stat("HEALTH");
        if (attack) attack->SetMaxValue(squad.MaxAttack);
        if (health) health->SetMaxValue(squad.MaxHealth);
        if (attack) attack->SetBaseValue(squad.Attack);
        if (health) health->SetBaseValue(squad.Health);
        if (const auto* state = dynamic_cast<const BDataSquadState*>(&squad)) {
            runtime->UpdateEffects(state->Effects);
            if (state->Chances) runtime->UpdateChances(*state->Chances);
        }
        return;
    }
    // A state of a squad that is not on the board changes nothing.
}

void BattleScene::ApplyTurnStates(const BdataTurn& turn) {
    for (const auto& state : turn.PlayerState) UpdateSquadParameters(state);
    for (const auto& state : turn.OpponentState) UpdateSquadParameters(state);
}

// Steps through 2.5, 1.75 and 1.0 and round again, shown as x1, x2 and x4. The choice is saved at
// once, so the next Start resumes it.
void BattleScene::OnSpeedButtonClick() {
    if (playSpeed >= 2.4f) playSpeed = 1.75f;
    else if (playSpeed >= 1.7f) playSpeed = 1.0f;
    else playSpeed = 2.5f;
    auto& prefs = Preferences::Current();
    prefs.SetFloat(kSpeedPref, playSpeed);
    prefs.Save();
    if (auto* text = speedButtonText.Get()) text->SetText(SpeedName(playSpeed));
    if (auto* animator = BossAnimator.Get()) animator->speed = BossAnimatorSpeed(playSpeed);
}

// The popup opens right away while StopBattle still finishes behind it. On the last turn
// StopBattle is left out and only the popup opens.
void BattleScene::SkipBattle(bool isLastTurn) {
    if (!isLastTurn) StartCoroutine(StopBattle());
    OpenFinishPopup();
}

engine::Task BattleScene::StopBattle() {
    if (!_battleData || _battleData->Battle.Turns.empty()) co_return;
    // A copy, so it lives in the coroutine across the waits below.
    const BdataTurn last = _battleData->Battle.Turns.back();
    // Stopped before the tweens are ended, so the main coroutine can't start new ones afterwards.
    StopCoroutine(mainTask);
    mainTask = {};
    // The running steps end now, callbacks included, so no highlight or pending state outlives
    // the skip and none lands after the final states below.
    engine::Tweens::Kill(gameObject(), true);
    const float s = playSpeed;
    // At x1 this waits 0.25 * 2.5 = 0.625 seconds, at x4 0.25.
    co_await engine::WaitSeconds{0.25f * s};
    ApplyTurnStates(last);
    if (auto* animator = BossAnimator.Get()) {
        // IsWin is the player's result, so a win plays the boss's death.
        animator->SetTrigger(_battleData->IsWin ? "death" : "winning");
        co_await engine::WaitSeconds{s};
    }
}

void BattleScene::OpenFinishPopup() {
    BaseScene* target = scene ? scene.Get() : this;
    // Captured by the callback, so the rewards can be read even if the popup opens after the scene
    // is gone.
    auto log = _battleData;
    engine::Ref<BattleScene> self(this);
    target->OpenPopup<PopupFinishBattle>("PopupFinishBattle", [self, log](PopupFinishBattle* popup) {
        if (!popup || !log) return;
        popup->PopulateWithInfo(&log->RewardsForBattle, log->IsWin);
        // This scene replaced the city rather than lying on top of it: OK leads back to the city.
        // Bound as the template would, so the popup's own wiring at its start keeps it.
        if (auto* ok = popup->okButton.Get())
            ok->onClick.AddPersistentListener([] {
                engine::Scene* active = engine::SceneManager::GetActiveScene();
                if (active && active->name() == kSceneName)
                    GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single);
            });
        // A win ends here: the army and booster buttons are for a defeat.
        if (log->IsWin || !self) return;
        if (auto* army = popup->armyButton.Get()) army->gameObject()->SetActive(true);
        engine::Button* boost = popup->boosterButton.Get();
        if (!boost) return;
        boost->onClick.RemoveAllListeners();
        boost->gameObject()->SetActive(self->booster != nullptr);
        if (!self->booster) return;
        auto offer = self->booster;
        engine::Log::Write("TUNER BOOSTER != NULL and ALT income = " + std::to_string(offer->OfferID));
        engine::Ref<engine::Button> boostRef(boost);
        boost->onClick.AddListener([self, offer, boostRef] {
            if (!self) return;
            BaseScene* on = self->scene ? self->scene.Get() : self.Get();
            OfferHooks::ShowOffer(*on, offer);
            // Each press subscribes anew, so the former listener goes first; bought_ holds one
            // handle, and OnDestroy can remove just that one.
            if (self->listeningBought_) OfferHooks::OfferIsBought.RemoveListener(self->bought_);
            const int id = offer->OfferID;
            // Another offer may be bought meanwhile, so the id is compared before the button is
            // hidden.
            self->bought_ = OfferHooks::OfferIsBought.AddListener([boostRef, id](int bought) {
                if (bought == id && boostRef) boostRef->gameObject()->SetActive(false);
            });
            self->listeningBought_ = true;
        });
    });
}

}  // namespace Kestrune
