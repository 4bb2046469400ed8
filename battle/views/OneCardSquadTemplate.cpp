// The card squad view template: a 300 x 420 card with its frames, marks, texts, bars, points,
// effects and the moving card the attack animation flies.
#include "battle/views/OneCardSquad.h"
#include "core/controller/UiBuild.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"

namespace Kestrune {
namespace {

// A single burst of 0.3 without looping. GetHitAnimation instantiates it and does not call Play,
// so it relies on the particle system's own play-on-awake default.
engine::GameObject* HitEffect() {
    auto* root = engine::GameObject::Create("PS_Hit");
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.3f;
    return root;
}

// Has no movement of its own: CastSpellAnimation turns it to the target, moves it and destroys it.
engine::GameObject* Arrow() {
    auto* root = engine::GameObject::Create("MagicArrow");
    root->AddComponent<engine::ParticleSystem>();
    return root;
}

// Turns off playing on awake, so that effects such as the embers wait until an animation calls
// Play.
engine::ParticleSystem* Particles(engine::GameObject* parent, const std::string& name) {
    auto* ps = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    return ps;
}

}  // namespace

// The two effects are registered ahead of the view because the view's builder loads them by key;
// the keys here and in the Load calls must stay the same.
void OneCardSquad::RegisterTemplate() {
    engine::Resources::Register("Battle/OneCardSquad/PS_Hit", HitEffect);
    engine::Resources::Register("Battle/OneCardSquad/MagicArrow", Arrow);
    engine::Resources::Register(kTemplate, [] {
        using namespace UiBuild;
        auto* root = Child(nullptr, "OneCardSquad", {0, 0}, {300, 420});
        // Sits on the root, so its alpha covers the card and the bars together, while the groups
        // on the info panel and the bars fade those parts alone.
        auto* full = root->AddComponent<engine::CanvasGroup>();
        // The card is a child of its own, so an attack can fly and shrink it without taking the
        // bars, icons and points along.
        auto* card = Child(root, "AttackingCard", {0, 0}, {300, 420});
        auto* sprite = AddImage(Stretched(card, "CardSprite"), engine::Color::white(), false);
        auto* shadow = AddImage(Stretched(card, "InnerShadow"), {0, 0, 0, 0.4f}, false);
        // The frames and the fraction circle start white because PrepareForBattle sets their
        // colour by rarity.
        auto* top = AddImage(Child(card, "CardTopFrame", {0, 180}, {300, 60}), engine::Color::white(), false);
        auto* bottom = AddImage(Child(card, "CardBottomFrame", {0, -180}, {300, 60}), engine::Color::white(), false);
        auto* circle = AddImage(Child(card, "FractionCircle", {-120, 180}, {70, 70}), engine::Color::white(), false);
        auto* fraction = AddImage(Child(card, "FractionIcon", {-120, 180}, {56, 56}), engine::Color::white(), false);
        auto* evolution = AddImage(Child(card, "EvolutionSprite", {120, 180}, {56, 56}), engine::Color::white(), false);
        auto* info = Child(card, "InfoPanel", {0, -180}, {300, 60});
        auto* infoGroup = info->AddComponent<engine::CanvasGroup>();
        auto* name = AddText(Child(info, "CardName", {0, 0}, {220, 40}), "", 30);
        auto* level = AddText(Child(info, "CardLevel", {120, 0}, {50, 40}), "", 30);
        auto* speed = AddText(Child(card, "SpeedText", {120, 120}, {80, 40}), "", 30);

        // Stands below the card for the player's side; PrepareForBattle moves it to the
        // OpponentsBarPosition marker for the other side.
        auto* bars = Child(root, "Bars", {0, -250}, {300, 80});
        auto* barGroup = bars->AddComponent<engine::CanvasGroup>();
        // Starts one full bar width to the left, and PrepareForBattle reads this x as the empty
        // end. With -300 here, half health puts the bar at -150, so moving it changes the scale of
        // the whole bar.
        auto* healthBar = Child(bars, "HealthBar", {-300, 15}, {300, 20});
        AddImage(healthBar, {0.8f, 0.1f, 0.1f, 1}, false);
        // Uses the same empty end as the health bar, but has no opening fill: it stays here until
        // the speed stat first changes.
        auto* rageBar = Child(bars, "RageBar", {-300, -15}, {300, 20});
        AddImage(rageBar, {0.95f, 0.7f, 0.1f, 1}, false);
        auto* health = AddText(Child(bars, "HealthText", {-90, 45}, {120, 40}), "", 30);
        auto* attack = AddText(Child(bars, "AttackText", {90, 45}, {120, 40}), "", 30);
        auto* healthChange = AddText(Child(bars, "HealthEffectValueText", {-90, 0}, {140, 40}), "", 30);
        auto* attackChange = AddText(Child(bars, "AttackEffectValueText", {90, 0}, {140, 40}), "", 30);
        // The change texts start transparent; UpdateHealth fades the health one in and out again
        // for each change.
        healthChange->SetAlpha(0);
        attackChange->SetAlpha(0);
        // Must remain a sibling of Bars, since its local position is copied to them as it stands.
        auto* opponentBars = Child(root, "OpponentsBarPosition", {0, 250}, {300, 80});
        auto* effects = Child(root, "EffectsGrid", {0, 120}, {300, 60});
        auto* dmg = Child(root, "DmgPoint", {0, 0}, {10, 10});
        // Arrows are created under this point, 60 above the view's centre.
        auto* spell = Child(root, "SpellPoint", {0, 60}, {10, 10});
        auto* embers = Particles(root, "PS_Embers");
        // A child of the rage bar, so it travels with the bar; it stays inactive until RageEffect
        // reports a full one.
        auto* fullRage = Particles(rageBar, "PS_FullRage");
        fullRage->gameObject()->SetActive(false);
        // Built by hand rather than with Particles because it must also not loop and later
        // receives the ParticleEffect component that CastSpellAnimation plays.
        auto* spellCast = engine::GameObject::Create("PS_SpellCast", root->transform());
        auto* spellSystem = spellCast->AddComponent<engine::ParticleSystem>();
        spellSystem->main.playOnAwake = false;
        spellSystem->main.loop = false;
        Particles(spellCast, "Sparks");

        auto* view = root->AddComponent<OneCardSquad>();
        view->HealthBar = healthBar->transform();
        view->RageBar = rageBar->transform();
        view->HealthText = health;
        view->AttackText = attack;
        view->SpeedText = speed;
        view->AttackEffectValueText = attackChange;
        view->HealthEffectValueText = healthChange;
        view->CardName = name;
        view->CardLevel = level;
        view->CardSprite = sprite;
        view->InnerShadow = shadow;
        view->FractionIcon = fraction;
        view->EvolutionSprite = evolution;
        view->FractionCircle = circle;
        view->CardTopFrame = top;
        view->CardBottomFrame = bottom;
        view->DmgPoint = dmg->transform();
        view->SpellPoint = spell->transform();
        view->AttackingCard = card->transform();
        view->EffectsGrid = effects->transform();
        view->OpponentsBarPosition = opponentBars->transform();
        view->hitEffect = engine::Resources::Load("Battle/OneCardSquad/PS_Hit");
        view->MagicArrow = engine::Resources::Load("Battle/OneCardSquad/MagicArrow");
        view->battleEffectIcon = engine::Resources::Load(BattleEffectIcon::kTemplate);
        // Burning clones this material and writes _DissolveAmount on the clone, so a replacement
        // has to offer a value of that name.
        view->BurnMat = std::make_shared<engine::Material>("BurnCard", "Dissolve");
        view->FullRage = std::make_shared<engine::Material>("FullRage", "UI/Default");
        view->PS_Embers = embers;
        view->PS_FullRage = fullRage;
        view->PS_SpellCast = spellCast->AddComponent<ParticleEffect>();
        view->BarCanvasGroup = barGroup;
        view->InfoPanelCanvasGtoup = infoGroup;
        view->FullCanvasGtoup = full;
        return root;
    });
}

}  // namespace Kestrune
