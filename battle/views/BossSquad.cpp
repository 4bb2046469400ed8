/*
 * Connects a boss model to the stats and effects of its squad. PrepareForBattle takes the squad,
 * fills the texts and subscribes to its health and keywords; from then on stat changes run through
 * UpdateHealth and keyword changes create or remove icons. The animation methods mostly just fire
 * animator triggers. OnDestroy ends the subscriptions, since the squad is shared and can outlive
 * the view.
 */
#include "battle/views/BossSquad.h"

#include <string>

#include "engine/object/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {

BossSquad::BossSquad() : HealthStat_(std::make_shared<Stat>(false)), SpeedStat_(std::make_shared<Stat>(false)) {
    _format.groupSeparator = " ";
}

void BossSquad::OnDestroy() {
    healthListener_.Reset();
    attackListener_.Reset();
    // The keyword handles are set only in PrepareForBattle, so they are removed only if it got
    // that far.
    if (SquadData_ && keywordsFollowed_) {
        SquadData_->onKeywordAdded.RemoveListener(keywordAdded_);
        SquadData_->onKeywordRemoved.RemoveListener(keywordRemoved_);
    }
}

// Reads the animator's speed, not the value given to SetAnimationSpeed: after 1.75 it returns
// 1.45, and 1 without an animator.
float BossSquad::AnimationSpeed() const { return BossAnimator ? BossAnimator->speed : 1; }

void BossSquad::SetAnimationSpeed(float value) {
    if (auto* animator = BossAnimator.Get()) animator->speed = value >= 2.4f ? 1.0f : (value >= 1.7f ? 1.45f : 2.5f);
}

engine::GameObject* BossSquad::BodyObject() const {
    engine::Transform* point = dmgPoint.Get();
    return point ? point->gameObject() : nullptr;
}

std::shared_ptr<Stat> BossSquad::AttackStat() const {
    if (SquadData_)
        if (const auto* found = SquadData_->namedStats.Find("ATTACK"); found && *found) return *found;
    // A squad without ATTACK yields a new Stat on each call, so callers get no null, but changes
    // to it reach nobody else.
    return std::make_shared<Stat>(false);
}

void BossSquad::SetAttackStat(std::shared_ptr<Stat> stat) {
    if (!SquadData_) return;
    // Replaces an existing entry; a squad without ATTACK does not gain one.
    if (auto* found = SquadData_->namedStats.Find("ATTACK"); found && *found) *found = std::move(stat);
}

void BossSquad::Trigger(const char* name) {
    if (auto* animator = BossAnimator.Get()) animator->SetTrigger(name);
}

void BossSquad::PrepareForBattle(std::shared_ptr<SquadRuntime> squad) {
    Trigger("taunt");
    SquadData_ = std::move(squad);
    if (SquadData_)
        if (const auto* found = SquadData_->namedStats.Find("HEALTH"); found && *found) HealthStat_ = *found;
    auto attack = AttackStat();
    if (auto* label = AttackText.Get()) label->SetText(_format.Format(attack->MaxValue()));
    if (auto* label = HealthText.Get()) label->SetText(_format.Format(HealthStat_->BaseValue()));
    if (auto* bar = HealthBar.Get()) {
        // The bar's x in the layout is its empty position and 0 is full. It must be read before
        // the tween below starts to move the bar.
        _healthBarStartingX = bar->localPosition.x;
        engine::Tweens::LocalMoveX(bar, 0, 0.3f);
    }

    engine::Ref<BossSquad> self(this);
    attackListener_.Follow(ChangeEventOf(attack), [attack](int, int) { (void)attack->EffectiveValue(); });
    auto health = HealthStat_;
    // The callback shares ownership of the stat and holds the view by Ref, so a change arriving
    // after the view is gone does nothing.
    healthListener_.Follow(ChangeEventOf(health), [self, health](int oldValue, int newValue) {
        if (self) self->UpdateHealth(*health, self->HealthText.Get(), oldValue, newValue);
    });
    if (!SquadData_) return;
    keywordAdded_ = SquadData_->onKeywordAdded.AddListener([self](std::shared_ptr<RuntimeEffect> effect) {
        // DEATH and effects without an icon picture are not shown, nor is anything when the icon
        // template is missing.
        if (!self || !effect || !effect->icon || effect->keyword == EffectKeyword::DEATH || !self->battleEffectIcon)
            return;
        auto* icon = engine::Instantiate<BattleEffectIcon>(self->battleEffectIcon, self->EffectsGrid.Get());
        if (!icon) return;
        icon->transform()->localScale = {0, 0, 0};
        icon->AddEffect(effect);
        // Keyed by the effect object itself, so removal finds the icon only when it reports the
        // same object.
        self->_effectsIcons[effect] = icon;
    });
    keywordRemoved_ = SquadData_->onKeywordRemoved.AddListener([self](std::shared_ptr<RuntimeEffect> effect) {
        if (!self) return;
        auto it = self->_effectsIcons.find(effect);
        if (it == self->_effectsIcons.end()) return;
        if (auto* icon = it->second.Get()) icon->RemoveEffect();
        // The entry goes at once, while the icon plays its exit and destroys itself.
        self->_effectsIcons.erase(it);
    });
    keywordsFollowed_ = true;
}

void BossSquad::UpdateHealth(Stat& stat, engine::TextMesh* healthText, int oldValue, int newValue) {
    const float s = AnimationSpeed();
    const int base = stat.BaseValue();
    const int maximum = stat.MaxValue();
    if (healthText) {
        healthText->SetText(_format.Format(base));
        // With a maximum of 200, a base of 201 is green, 100 white and 50 red.
        healthText->color = base > maximum                 ? engine::Color::green()
                            : base < 0.3 * double(maximum) ? engine::Color::red()
                                                           : engine::Color::white();
    }
    engine::TextMesh* change = HealthEffectValueText.Get();
    const int diff = newValue - oldValue;
    if (change) {
        // A change from 50 to 70 shows " + 20" in green, from 100 to 70 "-30" in red, and no
        // change clears the text.
        if (diff > 0) {
            change->SetText(" + " + std::to_string(diff));
            change->color = engine::Color::green();
        } else if (diff < 0) {
            change->SetText(std::to_string(diff));
            change->color = engine::Color::red();
        } else {
            change->SetText("");
            change->color = engine::Color::white();
        }
        change->SetAlpha(0);
    }
    // Bar, punch, rise and fade-in start together; the fade-out and the resets follow.
    auto seq = engine::Tweens::NewSequence();
    if (auto* bar = HealthBar.Get()) {
        // An empty maximum reads as an empty bar rather than a division by zero.
        const float ratio = maximum > 0 ? float(stat.EffectiveValue()) / float(maximum) : 0;
        // The x runs from the starting position when empty to 0 when full: with a start of -400
        // and 50 of 200 health, the ratio is 0.25 and x is -300.
        seq.Insert(0, engine::Tweens::LocalMoveX(bar, _healthBarStartingX + (0 - _healthBarStartingX) * ratio, 0.3f * s));
    }
    engine::Ref<engine::TextMesh> label(healthText);
    const engine::Vector3 scale = healthText ? healthText->transform()->localScale : engine::Vector3::one();
    if (healthText) seq.Insert(0, engine::Tweens::PunchScale(healthText->transform(), {0.25f, 0.25f, 1}, 0.2f * s, 2, 1));
    engine::Ref<engine::TextMesh> ref(change);
    // The resting height is noted before the label rises to 150, so the closing callback can put
    // it back for the next change.
    const float restY = change ? change->transform()->localPosition.y : 0;
    if (change) {
        seq.Insert(0, engine::Tweens::LocalMoveY(change->transform(), 150, 0.2f * s))
            .Insert(0, engine::Tweens::Fade(change, 1, 0.1f * s))
            .Append(engine::Tweens::Fade(change, 0, 0.1f * s));
    }
    seq.AppendCallback([label, scale, ref, restY] {
        if (ref) ref->transform()->localPosition.y = restY;
        if (label) label->transform()->localScale = scale;
    });
    seq.SetTarget(gameObject());
}

void BossSquad::SetHighlightingEnabled(bool) { engine::Log::Write("SetHighlightingEnabled"); }

void BossSquad::GetSpellEffect() { SetHighlightingEnabled(false); }

void BossSquad::AttackAnimation(IBattleSquad* target) {
    Trigger("attack");
    // The target's hit event is raised right away, without waiting for the attack animation to
    // end.
    if (target) target->OnGetHit().Invoke();
}

void BossSquad::GetHitAnimation() {
    Trigger("getHit");
    if (hitEffect) engine::Instantiate(hitEffect, dmgPoint.Get());
}

void BossSquad::CastSpellAnimation(const std::vector<engine::Transform*>&) { Trigger("castSpell"); }

void BossSquad::EndBattleAnimation(bool isWinner) {
    if (isWinner) Trigger("winning");
}

void BossSquad::DeathAnimation() {
    // Later calls do nothing, so the death trigger fires once.
    if (_isDead) return;
    Trigger("death");
    _isDead = true;
}

}  // namespace Kestrune
