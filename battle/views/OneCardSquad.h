/*
 * Declares a view that is both an engine behaviour and an IBattleSquad, so battle code drives it
 * through the interface while the engine runs its lifecycle. The template builder fills the public
 * references, PrepareForBattle attaches the squad, and the stat listeners then call the Update
 * methods. Death arrives through the OnDeath event, whose listener starts DeathAnimation. The
 * references can be empty, so the methods test them before dereferencing.
 */
#pragma once
// The card shown for a one-card squad on a side's board: the squad's first member with its
// rarity frame, evolution and fraction marks, name, level, health, attack and rage, status-effect
// icons, and the attack, hit, spell, squad-effect and death animations. Every animation length is
// a constant times AnimationSpeed (the play-speed factor), read when the animation starts.
// Made inactive by its board from the template "Battle/OneCardSquad", prepared once, destroyed
// with the battle scene. Main loop only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/views/BattleEffectIcon.h"
#include "battle/views/ParticleEffect.h"
#include "cards/IBattleSquad.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/NumberFormat.h"
#include "widgets/Subscription.h"

namespace Kestrune {

class OneCardSquad : public engine::Behaviour, public IBattleSquad {
public:
    static constexpr const char* kTemplate = "Battle/OneCardSquad";
    // The folder names are joined directly in front of a file name, so each has to keep its
    // trailing slash.
    static constexpr const char* COMPONENTSFOLDER = "CardComponents/";
    static constexpr const char* EVOLUTIONFOLDER = "EvolutionIcons/";
    static constexpr const char* FRACTIONFOLDER = "FractionIcons/";
    static constexpr const char* FRAMESFOLDER = "Frames/";
    static constexpr const char* RARITYFOLDER = "RarityIcons/";

    // Set in the template.
    engine::Ref<engine::Transform> HealthBar, RageBar;  // moved along x; x 0 is full
    // HealthEffectValueText shows the size of the last health change and is transparent between
    // changes.
    engine::Ref<engine::Text> HealthText, AttackText, SpeedText, AttackEffectValueText, HealthEffectValueText,
        CardName, CardLevel;
    engine::Ref<engine::Image> CardSprite, InnerShadow, FractionIcon, EvolutionSprite, FractionCircle, CardTopFrame,
        CardBottomFrame;
    // AttackingCard is the inner card that flies in an attack while the bars and points stay with
    // the root. OpponentsBarPosition is only a marker whose position the bars copy.
    engine::Ref<engine::Transform> DmgPoint, SpellPoint, AttackingCard, EffectsGrid, OpponentsBarPosition;
    engine::Template hitEffect, MagicArrow, battleEffectIcon;
    // BurnMat is a pattern that is cloned for each death, while FullRage is put on the rage bar's
    // image as it is.
    engine::MaterialPtr BurnMat, FullRage;
    engine::Ref<engine::ParticleSystem> PS_Embers, PS_FullRage;
    engine::Ref<ParticleEffect> PS_SpellCast;
    engine::Ref<engine::CanvasGroup> BarCanvasGroup, InfoPanelCanvasGtoup, FullCanvasGtoup;
    engine::Color EpicRarity{0.64f, 0.21f, 0.93f, 1}, RareRarity{0.2f, 0.45f, 0.95f, 1},
        CommonRarity{0.75f, 0.75f, 0.75f, 1};

    // IBattleSquad.
    engine::Transform* DmgRecievePoint() const override { return DmgPoint.Get(); }
    // The point is fixed by the template, so a caller's value is ignored; the spell point setter
    // does the same.
    void SetDmgRecievePoint(engine::Transform*) override {}
    engine::Transform* SpellStartPoint() const override { return SpellPoint.Get(); }
    void SetSpellStartPoint(engine::Transform*) override {}
    float AnimationSpeed() const override { return animationSpeed_; }
    // A larger value means slower animations: a step of 0.2 lasts 0.5 at 2.5 and 0.2 at 1. Awake
    // writes 2.5 again, so a value set before it is lost.
    void SetAnimationSpeed(float value) override { animationSpeed_ = value; }
    int SquadNumber() const override;
    int SquadPosition() const override;
    void SetSquadPosition(int value) override;
    const std::shared_ptr<SquadRuntime>& SquadData() const override { return _squadData; }
    // Once the view is prepared, invoking this event starts the death animation.
    SquadEvent& OnDeath() override { return onDeath_; }
    // Invoked by the attacker's view at the moment its card reaches this one. The view adds no
    // listener of its own, so GetHitAnimation has to be called by a subscriber.
    SquadEvent& OnGetHit() override { return onGetHit_; }
    SquadEvent& OnGetSpell() override { return onGetSpell_; }
    SquadEvent& OnBattleStarted() override { return onBattleStarted_; }
    SquadEvent& OnBattleEnded() override { return onBattleEnded_; }
    SquadEvent& OnEndTurn() override { return onEndTurn_; }
    // Attackers fly to this object's position. The template does not set it; it comes from
    // SetBodyObject, and while it is empty an attacker aims at its own card's position.
    engine::GameObject* BodyObject() const override { return _bodyObject.Get(); }
    void SetBodyObject(engine::GameObject* body) override { _bodyObject = body; }
    std::shared_ptr<Stat> HealthStat() const override;
    void SetHealthStat(std::shared_ptr<Stat> stat) override;
    std::shared_ptr<Stat> AttackStat() const override;
    void SetAttackStat(std::shared_ptr<Stat> stat) override;
    std::shared_ptr<Stat> SpeedStat() const override;
    void SetSpeedStat(std::shared_ptr<Stat> stat) override;
    void PrepareForBattle(std::shared_ptr<SquadRuntime> squad) override;
    void AnchorPosition() override;
    void GetSpellEffect() override;
    void AttackAnimation(IBattleSquad* target) override;
    void GetHitAnimation() override;
    void CastSpellAnimation(const std::vector<engine::Transform*>& targets) override;
    void EndBattleAnimation(bool) override {}
    void DeathAnimation() override;
    // Gives holders of the interface pointer something they can keep in a Ref, to find out later
    // whether the view still exists.
    engine::Behaviour* ViewComponent() override { return this; }

    // Run by the stat listeners.
    void UpdateHealth(Stat& stat, engine::Text* label, int oldValue, int newValue);
    void UpdateAttack(Stat& stat, engine::Text* label, int oldValue, int newValue);
    void UpdateRageBar(Stat& stat);
    void RageEffect(bool isFull);
    void SetHighlightingEnabled(bool) {}

    // True as soon as the death animation has been started, while the card is still burning, and
    // not reset afterwards.
    bool IsDead() const { return _isDead; }
    const std::map<std::shared_ptr<RuntimeEffect>, engine::Ref<BattleEffectIcon>>& EffectIcons() const {
        return _effectsIcons;
    }

    void Awake() override;
    void OnDestroy() override;

    // Registers the view template and the hit effect and arrow it carries.
    static void RegisterTemplate();

private:
    engine::Task Burning();
    void AddEffectIcon(const std::shared_ptr<RuntimeEffect>& effect);
    void RemoveEffectIcon(const std::shared_ptr<RuntimeEffect>& effect);
    std::shared_ptr<CardRuntime> Member() const;
    float SixthHeight() const;

    std::shared_ptr<SquadRuntime> _squadData;
    engine::Ref<engine::GameObject> _bodyObject;
    SquadEvent onDeath_, onGetHit_, onGetSpell_, onBattleStarted_, onBattleEnded_, onEndTurn_;
    float animationSpeed_ = 2.5f;
    NumberFormat _format;
    engine::Vector3 _localPosition, _localScale{1, 1, 1};
    engine::Ref<engine::Transform> _cardStartTransform;
    // The x positions at which the bars are empty, captured in PrepareForBattle and used by BarX.
    float _healthBarStartingX = 0, _rageBarStartPositionX = 0;
    // Keyed by the effect object itself, so two effects with the same keyword each have their own
    // icon.
    std::map<std::shared_ptr<RuntimeEffect>, engine::Ref<BattleEffectIcon>> _effectsIcons;
    bool _isDead = false;
    Subscription<int, int> healthListener_, attackListener_, speedListener_;
    engine::ListenerHandle keywordAdded_, keywordRemoved_, deathListener_;
    bool keywordsFollowed_ = false;
};

}  // namespace Kestrune
