/*
 * Lays out a recorded battle and starts its playback. Start takes the log from the launcher's
 * current battle, wires the buttons, picks the 2D or the boss layout and lets PrepareArmies turn
 * each squad record into a SquadRuntime, with a view where one is shown. The squads and views
 * gather in three lists that SetSpeed and the playback use, so the armies must be in place before
 * either runs. A timed coroutine then fires _BattlefieldPrepared, whose listener passes log and
 * lists to the playback. When a boss, its terrain or a whole side is missing, the playback is told
 * to skip instead.
 */
#include "battle/scene/BattleSceneManager.h"

#include <algorithm>

#include "battle/BattleStarter.h"
#include "battle/views/BossSquad.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "engine/loop/Application.h"
#include "engine/log/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/RenderSettings.h"
#include "engine/media/Skybox.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/cards/CardRuntime.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// Null while there is no game controller. Callers treat that like missing art: a boss fight is
// skipped, a 2D fight keeps the background it has.
GraphicCollection* Graphics() { return GameController::instance ? GameController::instance->graphics() : nullptr; }

// The art name of a squad: its first member's card type.
std::string ArtOf(const SquadRuntime& squad) {
    if (squad.squadMembers.empty() || !squad.squadMembers.front() || !squad.squadMembers.front()->CardType()) return "";
    return squad.squadMembers.front()->CardType()->GraphicPartName;
}

// Null when the controller's starter is not a BattleStarter or has no current battle; Start then
// unloads the scene.
std::shared_ptr<BattleData> CurrentLog() {
    auto starter = std::dynamic_pointer_cast<BattleStarter>(GameController::Instance().BattleStarter);
    if (!starter || !starter->CurrentBattle) return nullptr;
    return starter->CurrentBattle->BattleData;
}

}  // namespace

BattleSceneManager::BattleSceneManager() {
    // The listener captures this as a raw pointer, so its handle is kept for OnDisable to remove
    // it.
    prepared_ = _BattlefieldPrepared.AddListener([this] { OnBattlefieldPrepared(); });
}

void BattleSceneManager::Awake() {
    fpsLimit = 60;
    BaseScene::Awake();
}

void BattleSceneManager::Start() {
    engine::Application::Current().targetFrameRate = 60;
    // A preference that was not stored reads as 0, which falls below the 0.9 limit at the end of
    // Start, so a first fight plays at 1.75 with the label "x1".
    const float saved = Preferences::Current().GetFloat(kSpeedPref, 0);

    // The button callbacks can run after this object is gone, so they hold a Ref and test it
    // instead of using this.
    engine::Ref<BattleSceneManager> self(this);
    if (auto* button = speedButton.Get()) {
        _speedButtonText = button->gameObject()->GetComponentInChildren<engine::Text>(true);
        // Handlers already on the button are dropped first, so that one click changes the speed
        // once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->OnSpeedButtonClick();
        });
    }
    if (auto* button = skipButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (!self) return;
            // The panel goes off before the skip, so it takes no further clicks while the battle
            // is being ended.
            if (auto* panel = self->panelCanvasGroup.Get()) panel->interactable = false;
            if (auto* player = self->bDataPlayer.Get()) player->SkipBattle(false);
        });
        const auto* level = Player::Instance().namedStats.Find("LEVEL");
        // The button shows from an effective level of 20: at 19 it is hidden, and so it is when
        // the LEVEL stat is missing or null.
        button->gameObject()->SetActive(level && *level && (*level)->EffectiveValue() >= 20);
        // A skip before the playback holds the log would be lost with the panel already off.
        button->interactable = false;
    }

    _scene = GameController::Instance().scene();
    _bData = CurrentLog();
    if (!_bData) {
        // Nothing to show: give the player the scene below back rather than an empty field.
        engine::Log::Write("BattleSceneManager: no battle log to show");
        GameController::Instance().UnloadAddictiveScene(kSceneName);
        return;
    }
    const auto& opponent = _bData->Armies.Opponent;
    // One opponent record with squad number 6 makes the whole fight a boss fight. The flag must be
    // set before PrepareArmies, which reads it to choose between the boss and the board layout.
    _isBossFight = std::any_of(opponent.begin(), opponent.end(), [](const BDataSquad& s) { return s.Squad == 6; });
    UISwitcher(_isBossFight);

    // With one side empty there is nothing to lay out, so the playback is asked to skip at once
    // and no start coroutine is launched.
    if (_bData->Armies.Player.empty() || opponent.empty()) {
        if (auto* player = bDataPlayer.Get()) player->SkipBattle(_bData);
        return;
    }
    // On false the skip has already been requested inside PrepareArmies, so nothing more is done
    // here.
    if (!PrepareArmies(*_bData)) return;

    // This comes after the armies because SetSpeed passes the value on to the views already in the
    // lists. A saved 1.75 gives 1.75 again, and a saved 1.0 or 1.3 gives 1.0.
    if (saved < 0.9f || saved > 1.7f) SetSpeed(1.75f, "x1");
    else if (saved >= 1.0f) SetSpeed(1.0f, "x2");
}

void BattleSceneManager::OnDisable() {
    // Once the listener is gone, a WaitForStart that still fires the event no longer starts the
    // playback from here.
    _BattlefieldPrepared.RemoveListener(prepared_);
    engine::Application::Current().targetFrameRate = 30;
}

void BattleSceneManager::UISwitcher(bool isBossfight) {
    if (auto* image = background.Get()) image->gameObject()->SetActive(!isBossfight);
    if (auto* panel = opponentAbilPanel.Get()) panel->SetActive(!isBossfight);
    if (auto* canvas = bossUiCanvas.Get()) canvas->SetActive(isBossfight);
}

// Adds the player's squads first, so they stand ahead of the opponent's in _squads. The boards
// arrange their cards only after both loops, since they need the final number of views. The battle
// itself starts later, from the coroutine launched at the end.
bool BattleSceneManager::PrepareArmies(const BattleData& battleData) {
    for (const BDataSquad& data : battleData.Armies.Player) AddPlayerSquadOnBattleField(std::make_shared<SquadRuntime>(data));
    for (const BDataSquad& data : battleData.Armies.Opponent) {
        auto squad = std::make_shared<SquadRuntime>(data);
        if (_isBossFight) {
            // Only the boss squad takes the field; the others keep their stats but no view.
            if (data.Squad != 6) {
                _squads.push_back(std::move(squad));
                continue;
            }
            // The checks run left to right: an empty squad has no card to name the art, and the
            // boss model is created only once its terrain stands.
            if (squad->squadMembers.empty() || !AddBattlefield(squad) || !AddBossOnBattleField(squad)) {
                if (auto* player = bDataPlayer.Get()) player->SkipBattle(_bData);
                return false;
            }
        } else {
            AddBattlefield(battleData.Back);
            AddOpponentSquadOnBattleField(squad);
        }
    }
    if (auto* board = _playerBoard.Get()) board->PrepareCards(_playerSquads, int(_playerSquads.size()));
    // In a boss fight _opponentSquads holds the BossSquad view, which stands at bossPlace and not
    // on the board, so the opponent board is left alone.
    if (!_isBossFight)
        if (auto* board = _opponentBoard.Get()) board->PrepareCards(_opponentSquads, int(_opponentSquads.size()));
    if (auto* board = _playerBoard.Get()) board->ShowAbilityIcon(&battleData.Armies.PlayerAbilities);
    if (!_isBossFight)
        if (auto* board = _opponentBoard.Get()) board->ShowAbilityIcon(&battleData.Armies.OpponentAbilities);
    // A boss fight waits longer to leave room for the camera move: CameraZoomAtStart acts after
    // 0.1 s, about 1.7 s before the playback starts.
    StartCoroutine(WaitForStart(_isBossFight ? 1.8f : 0.8f));
    return true;
}

namespace {

// Creates one view on the board and files it with its squad. Both lists grow together at the very
// end, so a missing board or a template without a squad view adds to neither.
void AddSquadView(ArmyBoard* board, const std::shared_ptr<SquadRuntime>& squad, std::vector<IBattleSquad*>& views,
                  std::vector<std::shared_ptr<SquadRuntime>>& squads) {
    engine::GameObject* object = board ? board->AddSquadOnBattleField() : nullptr;
    auto* view = object ? dynamic_cast<IBattleSquad*>(object->GetComponent<engine::Behaviour>()) : nullptr;
    // The first Behaviour found need not be the squad view, so the other components are searched
    // before giving up.
    if (object && !view)
        for (auto* b : object->GetComponents<engine::Behaviour>())
            if ((view = dynamic_cast<IBattleSquad*>(b))) break;
    if (!view) {
        engine::Log::Write("BattleSceneManager: the squad view template carries no squad view");
        return;
    }
    view->PrepareForBattle(squad);
    view->SetBodyObject(object);
    views.push_back(view);
    squads.push_back(squad);
}

}  // namespace

void BattleSceneManager::AddPlayerSquadOnBattleField(std::shared_ptr<SquadRuntime> squad) {
    AddSquadView(_playerBoard.Get(), squad, _playerSquads, _squads);
}

void BattleSceneManager::AddOpponentSquadOnBattleField(std::shared_ptr<SquadRuntime> squad) {
    AddSquadView(_opponentBoard.Get(), squad, _opponentSquads, _squads);
}

// Builds the terrain named after the squad's art plus "_map", so art "Golem" asks for "Golem_map".
// It returns false before any change to sky or camera when the graphics, the template or the
// instance is missing. The squad must not be null.
bool BattleSceneManager::AddBattlefield(const std::shared_ptr<SquadRuntime>& squad) {
    GraphicCollection* graphics = Graphics();
    engine::Template terrain = graphics ? graphics->GetBackTerrain(ArtOf(*squad) + "_map") : engine::Template{};
    engine::GameObject* location = terrain ? engine::Instantiate(terrain, terrainPlace.Get()) : nullptr;
    if (!location) return false;
    auto* sky = location->GetComponent<engine::Skybox>();
    if (!sky || !sky->material) engine::Log::Write("location.GetComponent<Skybox>().material null");
    if (!engine::RenderSettings::skybox) engine::Log::Write("RenderSettings.skybox null");
    // The skybox is a global render setting. A terrain without a Skybox component clears it, so
    // the sky set before does not stay behind the boss; the checks above log and do not stop the
    // set-up.
    engine::RenderSettings::skybox = sky ? sky->material : nullptr;
    if (auto* image = background.Get()) image->gameObject()->SetActive(false);
    StartCoroutine(CameraZoomAtStart());
    return true;
}

void BattleSceneManager::AddBattlefield(const std::string& graphicPartName) {
    GraphicCollection* graphics = Graphics();
    auto* image = background.Get();
    if (!graphics || !image) return;
    ImageArt art = graphics->GetBackGroundImage(graphicPartName);
    // Without a picture the image keeps the sprite it has.
    if (art.picture) image->sprite = art.picture;
}

// Creates the boss, makes sure it has a view and an animator, and adds it to the lists last, so a
// missing model leaves them unchanged.
bool BattleSceneManager::AddBossOnBattleField(std::shared_ptr<SquadRuntime> squad) {
    GraphicCollection* graphics = Graphics();
    engine::Template model = graphics ? graphics->GetBossSoloModel(ArtOf(*squad)) : engine::Template{};
    engine::GameObject* boss = model ? engine::Instantiate(model, bossPlace.Get()) : nullptr;
    if (!boss) return false;
    Boss = boss;
    // Models from the art carry no code; they get their view here.
    auto* view = boss->GetComponent<BossSquad>();
    if (!view) {
        view = boss->AddComponent<BossSquad>();
        // Loaded just for a view added here; a BossSquad that came with the model keeps its own
        // icon template.
        view->battleEffectIcon = engine::Resources::Load(BattleEffectIcon::kTemplate);
    }
    if (!view->BossAnimator) {
        auto* animator = boss->GetComponentInChildren<engine::Animator>(true);
        view->BossAnimator = animator ? animator : boss->AddComponent<engine::Animator>();
    }
    // All these references must be set before PrepareForBattle, which writes the texts and starts
    // moving the health bar.
    view->HealthBar = healthBar;
    view->HealthText = healthText;
    view->AttackText = attackText;
    view->dmgPoint = bossDamagePoint;
    view->spellPoint = bossSpellPoint;
    view->hitEffect = bossHitEffect;
    view->AttackEffectValueText = attackEffectText;
    view->HealthEffectValueText = healthEffectText;
    view->EffectsGrid = bossEffectsPanel;
    // Needs BossAnimator to be set, because the speed is stored on the animator itself.
    view->SetAnimationSpeed(bDataPlayer ? bDataPlayer->animationSpeed : 1.75f);
    view->SetSquadData(squad);
    view->PrepareForBattle(squad);
    _squads.push_back(std::move(squad));
    _opponentSquads.push_back(view);
    return true;
}

// Stores the speed at once, then applies it to the playback and to both sides' views. An empty
// label text leaves the button's label as it is.
void BattleSceneManager::SetSpeed(float newSpeedValue, const std::string& speedButtonText) {
    auto& prefs = Preferences::Current();
    prefs.SetFloat(kSpeedPref, newSpeedValue);
    prefs.Save();
    if (auto* player = bDataPlayer.Get()) player->animationSpeed = newSpeedValue;
    for (IBattleSquad* view : SquadViews(_playerSquads).Alive()) view->SetAnimationSpeed(newSpeedValue);
    for (IBattleSquad* view : SquadViews(_opponentSquads).Alive()) view->SetAnimationSpeed(newSpeedValue);
    if (!speedButtonText.empty())
        if (auto* label = _speedButtonText.Get()) label->SetText(speedButtonText);
}

// Switches between the two speeds, where the lower value is the faster one: 1.75 goes to 1.0 with
// "x2", 1.0 goes back to 1.75 with "x1".
void BattleSceneManager::OnSpeedButtonClick() {
    const float factor = bDataPlayer ? bDataPlayer->animationSpeed : 1.75f;
    if (factor >= 1.7f) SetSpeed(1.0f, "x2");
    else SetSpeed(1.75f, "x1");
}

engine::Task BattleSceneManager::WaitForStart(float time) {
    co_await engine::WaitSeconds{time};
    _BattlefieldPrepared.Invoke();
}

engine::Task BattleSceneManager::CameraZoomAtStart() {
    co_await engine::WaitSeconds{0.1f};
    if (auto* camera = bossCamera.Get()) camera->Priority = 20;
}

void BattleSceneManager::OnBattlefieldPrepared() {
    // The playback receives the log before the skip button is enabled, so a click finds a battle
    // to skip.
    if (auto* player = bDataPlayer.Get()) player->StartBattle(_bData, _squads, _playerSquads, _opponentSquads);
    if (auto* button = skipButton.Get()) button->interactable = true;
}

}  // namespace Kestrune
