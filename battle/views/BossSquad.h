/*
 * Implements the squad-view interface for a single model, so that the scene can keep a boss in the
 * same list type as the board's views. SquadData_ is the centre: number, position and attack are
 * read through it, while health and speed have their own pointers. Set the references and the
 * animator first, then the speed, then call PrepareForBattle; OnDestroy undoes its subscriptions.
 */
#pragma once
// The 3D boss of a boss fight: drives the model's animator with the triggers "taunt", "attack",
// "getHit", "castSpell", "winning" and "death", and fills the boss bar, texts and effect icons
// the battle scene hands over. A model from the art that carries no BossSquad gets one (with an
// animator) from the scene set-up. Main loop only.
#include <map>
#include <memory>
#include <vector>

#include "battle/views/BattleEffectIcon.h"
#include "cards/IBattleSquad.h"
#include "engine/media/Animator.h"
#include "engine/media/TextMesh.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/NumberFormat.h"
#include "widgets/Subscription.h"

namespace Kestrune {

// Being a Behaviour lets it sit on the model's object and be held by Ref; being an IBattleSquad
// lets it stand in the opponent list.
class BossSquad : public engine::Behaviour, public IBattleSquad {
public:
    // From the model's template.
    engine::Ref<engine::Animator> BossAnimator;
    // May stay empty; a hit then plays the trigger without an effect.
    engine::Template hitEffect;
    // While this is empty, keywords produce no icons.
    engine::Template battleEffectIcon;
    // Handed over by the scene set-up.
    engine::Ref<engine::Transform> HealthBar;
    engine::Ref<engine::TextMesh> HealthText, AttackText, AttackEffectValueText, HealthEffectValueText;
    // dmgPoint has two more uses besides the getter: hit effects are created under it, and its
    // object serves as the body.
    engine::Ref<engine::Transform> EffectsGrid, dmgPoint, spellPoint;
    // Declared, used by nothing.
    std::vector<std::shared_ptr<CardRuntime>> Combos, Cards;

    BossSquad();

    engine::Transform* DmgRecievePoint() const override { return dmgPoint.Get(); }
    void SetDmgRecievePoint(engine::Transform* point) override { dmgPoint = point; }
    engine::Transform* SpellStartPoint() const override { return spellPoint.Get(); }
    void SetSpellStartPoint(engine::Transform* point) override { spellPoint = point; }
    float AnimationSpeed() const override;
    // 1.0 from 2.4 up, 1.45 from 1.7 up, else 2.5: "x1" (1.75) plays at 1.45, "x2" (1.0) at 2.5.
    void SetAnimationSpeed(float value) override;
    // Number and position read as 0 until a squad is set.
    int SquadNumber() const override { return SquadData_ ? SquadData_->squadNumber : 0; }
    int SquadPosition() const override { return SquadData_ ? SquadData_->Position : 0; }
    void SetSquadPosition(int value) override {
        if (SquadData_) SquadData_->Position = value;
    }
    const std::shared_ptr<SquadRuntime>& SquadData() const override { return SquadData_; }
    // Just stores the squad. Texts, stats and listeners are set up by PrepareForBattle, which also
    // stores it.
    void SetSquadData(std::shared_ptr<SquadRuntime> squad) { SquadData_ = std::move(squad); }
    // The events are handed out by reference so that others can listen and raise them, as
    // AttackAnimation does with its target's OnGetHit. The references last as long as the view.
    SquadEvent& OnDeath() override { return onDeath_; }
    SquadEvent& OnGetHit() override { return onGetHit_; }
    SquadEvent& OnGetSpell() override { return onGetSpell_; }
    SquadEvent& OnBattleStarted() override { return onBattleStarted_; }
    SquadEvent& OnBattleEnded() override { return onBattleEnded_; }
    SquadEvent& OnEndTurn() override { return onEndTurn_; }
    engine::GameObject* BodyObject() const override;
    // Nothing to store, since BodyObject derives the body from dmgPoint.
    void SetBodyObject(engine::GameObject*) override {}
    std::shared_ptr<Stat> HealthStat() const override { return HealthStat_; }
    void SetHealthStat(std::shared_ptr<Stat> stat) override { HealthStat_ = std::move(stat); }
    std::shared_ptr<Stat> AttackStat() const override;
    void SetAttackStat(std::shared_ptr<Stat> stat) override;
    std::shared_ptr<Stat> SpeedStat() const override { return SpeedStat_; }
    void SetSpeedStat(std::shared_ptr<Stat> stat) override { SpeedStat_ = std::move(stat); }
    void PrepareForBattle(std::shared_ptr<SquadRuntime> squad) override;
    void AnchorPosition() override {}
    void GetSpellEffect() override;
    void AttackAnimation(IBattleSquad* target) override;
    void GetHitAnimation() override;
    void CastSpellAnimation(const std::vector<engine::Transform*>& targets) override;
    void EndBattleAnimation(bool isWinner) override;
    void DeathAnimation() override;
    // SquadViews keeps this pointer in a Ref and casts it back to IBattleSquad, so it has to be
    // the component itself.
    engine::Behaviour* ViewComponent() override { return this; }

    void UpdateHealth(Stat& stat, engine::TextMesh* healthText, int oldValue, int newValue);
    void SetHighlightingEnabled(bool enabled);
    void Assertion() {}
    void UpdateAttack() {}

    bool IsDead() const { return _isDead; }
    const std::map<std::shared_ptr<RuntimeEffect>, engine::Ref<BattleEffectIcon>>& EffectIcons() const {
        return _effectsIcons;
    }

    void OnDestroy() override;

private:
    void Trigger(const char* name);

    std::shared_ptr<SquadRuntime> SquadData_;
    // Starts as a Stat of its own, so it is not null before a squad arrives; PrepareForBattle
    // swaps in the squad's shared HEALTH stat if there is one.
    std::shared_ptr<Stat> HealthStat_;
    std::shared_ptr<Stat> SpeedStat_;
    NumberFormat _format;
    // The bar's x at zero health, from which UpdateHealth works out each new position.
    float _healthBarStartingX = 0;
    std::map<std::shared_ptr<RuntimeEffect>, engine::Ref<BattleEffectIcon>> _effectsIcons;
    // Set by DeathAnimation and not reset, so a view dies once.
    bool _isDead = false;
    SquadEvent onDeath_, onGetHit_, onGetSpell_, onBattleStarted_, onBattleEnded_, onEndTurn_;
    Subscription<int, int> healthListener_, attackListener_;
    engine::ListenerHandle keywordAdded_, keywordRemoved_;
    // Set as the last step of PrepareForBattle, when both keyword handles are valid; it stays
    // false when no squad was given.
    bool keywordsFollowed_ = false;
};

}  // namespace Kestrune
