// The template of "BattleScene": the 2D background, the opponent's board at the top and the
// player's at the bottom with their combo rows, the speed and skip buttons, the turn banner's
// place, and the boss set: terrain and model places, the boss camera and the boss bar.
#include "battle/effects/CameraSize.h"
#include "battle/playback/TurnWindow.h"
#include "battle/scene/BattleSceneManager.h"
#include "battle/views/BattleEffectIcon.h"
#include "battle/views/OneCardSquad.h"
#include "core/controller/SceneBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/media/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Kestrune {
namespace {

constexpr const char* kComboIcon = "Cards/TeamAbillityIcon";
// Registered in RegisterScene and loaded in BuildBossSet; both must use the same key.
constexpr const char* kBossHit = "Battle/BossHit";

// Spawned views become children of the board itself, the same parent that CalculatePositions gives
// its markers, so both are placed in one space. The squad and icon templates are loaded here,
// which is why they have to be registered before the scene is built.
ArmyBoard* AddBoard(engine::GameObject* panel, const std::string& name, float y) {
    // The board's origin is the screen's left edge: its slots are measured from there.
    auto* board = UiBuild::Child(panel, name, {-720, y}, {0, 440});
    auto* armyBoard = board->AddComponent<ArmyBoard>();
    armyBoard->startSpawnPoint = board->transform();
    armyBoard->squadView = engine::Resources::Load(OneCardSquad::kTemplate);
    armyBoard->abilityIcon = engine::Resources::Load(kComboIcon);
    return armyBoard;
}

// Makes the row the parent of the board's combo icons. The row is returned because the scene keeps
// the opponent's one; the player's is reached only through its board.
engine::GameObject* AddComboRow(engine::GameObject* panel, const std::string& name, float y, ArmyBoard* board) {
    auto* row = UiBuild::Child(panel, name, {0, y}, {1400, 130});
    board->abilitySpawnPlace = row->transform();
    return row;
}

// Creates a plain object with a local position, without the size that UiBuild::Child takes.
engine::TextMesh* AddMesh(engine::GameObject* parent, const std::string& name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->localPosition = at;
    return go->AddComponent<engine::TextMesh>();
}

void BuildBossSet(BattleSceneManager* scene, engine::GameObject* root) {
    auto* terrain = engine::GameObject::Create("Terrain", root->transform());
    scene->terrainPlace = terrain->transform();
    auto* place = engine::GameObject::Create("BossPlace", root->transform());
    place->transform()->localPosition = {0, 0, 10};
    scene->bossPlace = place->transform();
    // The damage and spell points are children of the boss place, so moving the place carries both
    // along. Measured from the root they start at (0, 2, 10) and (0, 3, 10).
    auto* dmg = engine::GameObject::Create("BossDamagePoint", place->transform());
    dmg->transform()->localPosition = {0, 2, 0};
    scene->bossDamagePoint = dmg->transform();
    auto* spell = engine::GameObject::Create("BossSpellPoint", place->transform());
    spell->transform()->localPosition = {0, 3, 0};
    scene->bossSpellPoint = spell->transform();
    auto* camera = engine::GameObject::Create("BossCamera", root->transform());
    // The camera belongs to the root, not to the boss place, and starts 16 units in front of it
    // along z, from -6 to 10.
    camera->transform()->localPosition = {0, 3, -6};
    scene->bossCamera = camera->AddComponent<engine::VirtualCamera>();

    auto* ui = engine::GameObject::Create("BossUI", root->transform());
    scene->bossUiCanvas = ui;
    auto* bar = engine::GameObject::Create("HealthBar", ui->transform());
    bar->transform()->localPosition = {-4, 0, 0};
    scene->healthBar = bar->transform();
    scene->healthText = AddMesh(ui, "HealthText", {-1, 0.5f, 0});
    scene->attackText = AddMesh(ui, "AttackText", {1, 0.5f, 0});
    scene->healthEffectText = AddMesh(ui, "HealthEffectText", {-1, 0, 0});
    scene->attackEffectText = AddMesh(ui, "AttackEffectText", {1, 0, 0});
    scene->bossEffectsPanel = engine::GameObject::Create("BossEffects", ui->transform())->transform();
    scene->bossHitEffect = engine::Resources::Load(kBossHit);
    // The boss bar starts hidden as a whole: the bar, the texts and the effects panel all hang
    // under this object.
    ui->SetActive(false);
}

// The order follows the references: boards come before the combo rows and the playback that point
// at them, and the banner place before the playback that spawns into it.
void Build() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<BattleSceneManager>(BattleSceneManager::kSceneName, &frame);
    scene->fpsLimit = 60;
    scene->eventSystem = engine::GameObject::Create("EventSystem");

    auto* back = UiBuild::Stretched(frame.panel, "Background");
    scene->background = UiBuild::AddImage(back, {0.2f, 0.25f, 0.2f, 1}, false);
    // Moved to the front of the sibling order, so that panel children made before or after it come
    // later than the background.
    back->transform()->SetAsFirstSibling();

    ArmyBoard* opponent = AddBoard(frame.panel, "OpponentBoard", 700);
    ArmyBoard* player = AddBoard(frame.panel, "PlayerBoard", -500);
    scene->_opponentBoard = opponent;
    scene->_playerBoard = player;
    // Each combo row lies 380 units further from the middle than its board: 700 + 380 = 1080
    // above, -500 - 380 = -880 below.
    scene->opponentAbilPanel = AddComboRow(frame.panel, "OpponentCombos", 1080, opponent);
    AddComboRow(frame.panel, "PlayerCombos", -880, player);
    // CalculatePositions divides the screen width by this canvas's scale factor; without a canvas
    // it would count with a scale of 1.
    for (auto* board : {opponent, player}) board->canvas = scene->canvas;

    scene->speedButton = PopupFrame::AddButton(frame.panel, "SpeedButton", {-520, -1160}, "x1");
    scene->skipButton = PopupFrame::AddButton(frame.panel, "SkipButton", {520, -1160}, "Skip");
    // The same size as the root that TurnWindow::RegisterTemplate builds, 900 by 220.
    auto* banner = UiBuild::Child(frame.panel, "TurnWindowPlace", {0, 100}, {900, 220});

    auto* playerObject = engine::GameObject::Create("BattleDataPlayer", frame.root->transform());
    auto* playback = playerObject->AddComponent<BattleDataPlayer>();
    playback->sceneManager = scene;
    playback->turnWindowPlace = banner->transform();
    playback->playerArmyBoard = player;
    playback->opponentArmyBoard = opponent;
    // The link runs both ways: the playback knows the scene and the boards, and the scene reaches
    // the playback through this field.
    scene->bDataPlayer = playback;

    BuildBossSet(scene, frame.root);
}

// A single burst of play without looping: emission lasts 0.6 seconds and a particle lives 0.6, so
// one born at the very end is gone after about 1.2 seconds. The name only labels the object.
engine::GameObject* BuildEffect(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.6f;
    ps->main.startLifetime = 0.6f;
    return root;
}

}  // namespace

// Registers the templates before the scene, because Build loads the squad view and the boss hit by
// their keys.
void BattleSceneManager::RegisterScene() {
    OneCardSquad::RegisterTemplate();
    BattleEffectIcon::RegisterTemplate();
    Battles::TurnWindow::RegisterTemplate();
    engine::Resources::Register(kBossHit, [] { return BuildEffect("PS_BossHit"); });
    // These names must match the ones chosen in GetAdditionalEffect. A name registered under
    // another spelling would not be found there, and the effect would be left out without a
    // message.
    for (const char* name : {"PS_AttackBuff", "PS_AttackDebuff", "PS_Shield", "PS_Buff", "PS_Debuff", "PS_ReduceDamage",
                             "PS_AttackEvasion", "PS_Sleep", "PS_Healing", "PS_InstaKill", "PS_MagicHit", "PS_MagicTrap"})
        engine::Resources::Register(std::string(BattleDataPlayer::kEffectsFolder) + name,
                                    [name = std::string(name)] { return BuildEffect(name); });
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) { Build(); });
}

}  // namespace Kestrune
