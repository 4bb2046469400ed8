// The template of "Battle": a 2D background, five squad spots on each board, the boss place and
// terrain point, the speed and skip buttons and the effect pictures the playback creates.
#include "battle/playback/TurnWindow.h"
#include "core/controller/SceneBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "legacy/scene/BattleScene.h"

namespace Kestrune {
namespace {

// Registers builder functions under resource names and assembles the scene from them.
// RegisterScene has to run before the scene is opened, because Build loads its squads, boss,
// bullet and damage effect by those names. The fields Build fills on the scene are the ones the
// playback reads, and it tolerates an empty card preview.
constexpr const char* kBullet = "Legacy/SpellBullet";
constexpr const char* kBoss = "Legacy/BossModel";
constexpr const char* kDamage = "Legacy/DamageEffect";
constexpr const char* kCardPreview = "Cards/Card3D";

// A one-shot burst: it emits for 0.6 seconds and each particle lives 0.6, so the last is gone
// after about 1.2.
engine::GameObject* BuildEffect(const std::string& name, bool withSound) {
    auto* root = engine::GameObject::Create(name);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.6f;
    ps->main.startLifetime = 0.6f;
    // SquadUnderAttack looks for this component to set the volume from the player's settings.
    if (withSound) root->AddComponent<engine::AudioSource>();
    return root;
}

// The boss is an ordinary opponent squad view under its own root, with an animator added to the
// view, so it can be handled as a BoardSquad.
engine::GameObject* BuildBoss() {
    auto* root = engine::GameObject::Create("BossModel");
    auto* view = engine::Instantiate<BoardSquad>(engine::Resources::Load(BoardSquad::kOpponentTemplate), root->transform());
    if (view) view->BossAnimator = view->gameObject()->AddComponent<engine::Animator>();
    return root;
}

void AddBoard(const char* name, float y) {
    auto* board = engine::GameObject::Create(name);
    for (int n = 1; n <= 5; ++n) {
        auto* spot = engine::GameObject::Create("SquadPosition " + std::to_string(n), board->transform());
        // Five spots spaced 6 apart and centred on zero: n = 1 gives x = -12, n = 3 gives 0 and n
        // = 5 gives 12.
        spot->transform()->localPosition = {-12.0f + 6.0f * float(n - 1), y, 0};
    }
}

void Build() {
    SceneBuild::Frame frame;
    // Comes first because it fills the frame whose root and panel the objects below are attached
    // to.
    auto* scene = SceneBuild::BuildScene<BattleScene>("BattleScene", &frame);
    auto* back = engine::GameObject::Create("Background", frame.root->transform());
    scene->Background = back->AddComponent<engine::SpriteRenderer>();
    AddBoard("PlayerBoard", -6);
    AddBoard("OpponentBoard", 6);
    engine::GameObject::Create("BattlefieldCanvas");
    scene->BossPlace = engine::GameObject::Create("BossPlace", frame.root->transform())->transform();
    scene->BossTerrainPoint = engine::GameObject::Create("BossTerrainPoint", frame.root->transform())->transform();
    scene->SpeedButton = PopupFrame::AddButton(frame.panel, "SpeedButton", {-520, -1160}, "x1");
    scene->speedButtonText = scene->SpeedButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    scene->SkipButton = PopupFrame::AddButton(frame.panel, "SkipButton", {520, -1160}, "Skip");
    // Hidden until MainBattle has checked the player's level.
    scene->SkipButton->gameObject()->SetActive(false);
    scene->playerSquadTemplate = engine::Resources::Load(BoardSquad::kPlayerTemplate);
    scene->opponentSquadTemplate = engine::Resources::Load(BoardSquad::kOpponentTemplate);
    scene->bossTemplate = engine::Resources::Load(kBoss);
    scene->bulletTemplate = engine::Resources::Load(kBullet);
    scene->damageEffectTemplate = engine::Resources::Load(kDamage);
    // This template is not registered here, so it is checked first; when absent, SpellCast plays
    // without a preview.
    if (engine::Resources::IsRegistered(kCardPreview)) scene->cardPreviewTemplate = engine::Resources::Load(kCardPreview);
}

}  // namespace

void BattleScene::RegisterScene() {
    // Goes first, since BuildBoss loads the opponent template.
    BoardSquad::RegisterTemplates();
    engine::Resources::Register(kBullet, [] { return BuildEffect("SpellBullet", false); });
    engine::Resources::Register(kDamage, [] { return BuildEffect("DamageEffect", true); });
    engine::Resources::Register(kBoss, [] { return BuildBoss(); });
    // These names must match the ones GetAdditionalEffect picks. It checks registration before
    // loading, so a name added only there would show no picture and raise no error.
    for (const char* name : {"AttackBuff", "AttackDebuff", "Shield", "PS_Buff", "PS_Debuff", "ReduceDamage", "AttackEvasion",
                             "Sleep", "Healing", "InstaKill", "MagicHit", "MagicTrap", "PS_AttackBuff"})
        engine::Resources::Register(std::string(kEffectsFolder) + name, [name = std::string(name)] { return BuildEffect(name, false); });
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) { Build(); });
}

}  // namespace Kestrune
