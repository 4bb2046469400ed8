/*
 * Binds a one-card squad view to its SquadRuntime and keeps the labels, bars and effect icons in
 * step with it. Awake records the resting pose, PrepareForBattle then fills in the card and
 * subscribes to stat, keyword and death events, and OnDestroy undoes those subscriptions. Health
 * and attack are read from the squad's own stats, while speed, which drives the rage bar, comes
 * from the first member. A stat change fires its listener, which rereads the stat and tweens the
 * matching label or bar. Bar positions are computed from the starting x values captured during
 * preparation.
 */
#include "battle/views/OneCardSquad.h"

#include <string>

#include "cards/CardArt.h"
#include "cards/CardViewParts.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "model/cards/CardRuntime.h"

namespace Kestrune {
namespace {

// Gives null for a name that is not in the map, so callers test the result instead of handling a
// missing entry themselves.
std::shared_ptr<Stat> Named(const engine::json::OrderedMap<std::shared_ptr<Stat>>& stats, const char* name) {
    const auto* found = stats.Find(name);
    return found ? *found : nullptr;
}

// Where a bar stands for `value` of `maximum`: from its empty x to 0 (full). An empty maximum
// counts as an empty bar rather than dividing by zero.
float BarX(float emptyX, int value, int maximum) {
    // With emptyX -300, 30 of 120 gives -300 + 300 * 0.25 = -225. The value is not clamped, so one
    // above the maximum lands past 0.
    if (maximum <= 0) return emptyX;
    return emptyX + (0 - emptyX) * float(value) / float(maximum);
}

}  // namespace

void OneCardSquad::Awake() {
    _format.groupSeparator = " ";
    animationSpeed_ = 2.5f;
    AnchorPosition();
    _cardStartTransform = AttackingCard;
}

// The squad data is shared and may outlive this view, so the view's listeners have to be taken off
// its events here. The animation sequences carry this game object as their target, which is how
// the last call finds them.
void OneCardSquad::OnDestroy() {
    healthListener_.Reset();
    attackListener_.Reset();
    speedListener_.Reset();
    // The keyword handles are filled in only when PrepareForBattle received a squad; the flag
    // keeps unset handles from being passed to RemoveListener.
    if (_squadData && keywordsFollowed_) {
        _squadData->onKeywordAdded.RemoveListener(keywordAdded_);
        _squadData->onKeywordRemoved.RemoveListener(keywordRemoved_);
    }
    onDeath_.RemoveListener(deathListener_);
    engine::Tweens::CompleteAndKillAll(gameObject());
}

// Null without a squad or with an empty one; the speed stat and the card's name, level and picture
// depend on this member.
std::shared_ptr<CardRuntime> OneCardSquad::Member() const {
    if (!_squadData || _squadData->squadMembers.empty()) return nullptr;
    return _squadData->squadMembers.front();
}

int OneCardSquad::SquadNumber() const { return _squadData ? _squadData->squadNumber : 0; }
int OneCardSquad::SquadPosition() const { return _squadData ? _squadData->Position : 0; }
void OneCardSquad::SetSquadPosition(int value) {
    if (_squadData) _squadData->Position = value;
}

std::shared_ptr<Stat> OneCardSquad::HealthStat() const {
    return _squadData ? Named(_squadData->namedStats, "HEALTH") : nullptr;
}
// Does nothing before a squad is attached. The listener made in PrepareForBattle stays with the
// stat that was there at that time, so a replacement set later is not followed.
void OneCardSquad::SetHealthStat(std::shared_ptr<Stat> stat) {
    if (_squadData) _squadData->namedStats.Set("HEALTH", std::move(stat));
}
std::shared_ptr<Stat> OneCardSquad::AttackStat() const {
    return _squadData ? Named(_squadData->namedStats, "ATTACK") : nullptr;
}
void OneCardSquad::SetAttackStat(std::shared_ptr<Stat> stat) {
    if (_squadData) _squadData->namedStats.Set("ATTACK", std::move(stat));
}
std::shared_ptr<Stat> OneCardSquad::SpeedStat() const {
    auto member = Member();
    return member ? Named(member->namedStats, "SPEED") : nullptr;
}
void OneCardSquad::SetSpeedStat(std::shared_ptr<Stat> stat) {
    if (auto member = Member()) member->namedStats.Set("SPEED", std::move(stat));
}

// Records the pose that the hit and spell animations return to. Call it again after moving the
// view, or the next animation puts the view back at the old place.
void OneCardSquad::AnchorPosition() {
    _localPosition = transform()->localPosition;
    _localScale = transform()->localScale;
}

// Runs once per view: the bars' current x positions are taken as their empty ends, and after the
// opening fill the health bar stands at 0, so a second call would record 0 as empty.
void OneCardSquad::PrepareForBattle(std::shared_ptr<SquadRuntime> squad) {
    _squadData = std::move(squad);
    auto member = Member();
    if (member) {
        const int rarity = CardViewParts::Rarity(*member);
        // Rarity 4 and lower gets the common colour, 5 the rare one, 6 and higher the epic one.
        const engine::Color frame = rarity < 5 ? CommonRarity : (rarity == 5 ? RareRarity : EpicRarity);
        for (auto* image : {CardTopFrame.Get(), CardBottomFrame.Get(), FractionCircle.Get()})
            if (image) image->color = frame;
        // A card whose highest tier is below 2 shows mark 1 whatever its current tier. With a
        // highest tier of 4 and a current tier of 3 the path ends in "evolution-3".
        const std::string evolution = std::string(COMPONENTSFOLDER) + EVOLUTIONFOLDER + "evolution-" +
                                      std::to_string(member->EvolutionMaxTier() < 2 ? 1 : member->EvolutionTier());
        if (auto* image = EvolutionSprite.Get()) image->sprite = CardViewParts::BuiltInSprite(evolution);
        if (auto* image = FractionIcon.Get()) image->sprite = CardViewParts::BuiltInSprite(CardViewParts::FractionIconPath(*member));
        if (auto speed = SpeedStat()) speed->mayExceed = false;
        if (auto* label = CardName.Get()) label->SetText(member->Name());
        if (auto* label = CardLevel.Get()) {
            auto level = Named(member->namedStats, "LEVEL");
            label->SetText(std::to_string(level ? level->BaseValue() : 0));
        }
    }
    // The bars and the marker share a parent in the template, so the local position can be copied
    // directly; it takes the bars from below the card to above it.
    if (_squadData && _squadData->Army == BattleArmy::OPPONENT && BarCanvasGroup && OpponentsBarPosition)
        BarCanvasGroup->transform()->localPosition = OpponentsBarPosition->localPosition;

    auto health = HealthStat(), attack = AttackStat(), speed = SpeedStat();
    if (auto* label = HealthText.Get()) label->SetText(health ? _format.Format(health->EffectiveValue()) : "0");
    if (auto* label = AttackText.Get()) label->SetText(attack ? _format.Format(attack->EffectiveValue()) : "0");
    if (auto* label = SpeedText.Get()) label->SetText(speed ? _format.Format(speed->EffectiveValue()) : "0");

    if (auto* bar = HealthBar.Get()) {
        // Must be read before the tween starts moving the bar. The fill runs to 0, which is full,
        // whatever the current health is.
        _healthBarStartingX = bar->localPosition.x;
        engine::Tweens::LocalMoveX(bar, 0, 1);
    }
    if (auto* bar = RageBar.Get()) _rageBarStartPositionX = bar->localPosition.x;

    // The listeners hold this handle rather than a bare this pointer and test it, since an event
    // may fire after the view is gone.
    engine::Ref<OneCardSquad> self(this);
    // Capturing the stat pointer keeps the stat alive for as long as the listener exists, so
    // dereferencing it inside does not depend on the squad still holding it.
    healthListener_.Follow(ChangeEventOf(health), [self, health](int oldValue, int newValue) {
        if (self) self->UpdateHealth(*health, self->HealthText.Get(), oldValue, newValue);
    });
    attackListener_.Follow(ChangeEventOf(attack), [self, attack](int oldValue, int newValue) {
        if (self) self->UpdateAttack(*attack, self->AttackText.Get(), oldValue, newValue);
    });
    speedListener_.Follow(ChangeEventOf(speed), [self, speed](int, int) {
        if (self) self->UpdateRageBar(*speed);
    });

    if (member) {
        ImageArt art = CardArt::CardImage(member->GraphicPartName(), false);
        if (auto* image = CardSprite.Get()) {
            // Picture and material are replaced separately, so whichever the art lacks keeps its
            // template value.
            if (art.picture) image->sprite = art.picture;
            if (art.material) image->material = art.material;
        }
    }
    if (_squadData) {
        keywordAdded_ = _squadData->onKeywordAdded.AddListener([self](std::shared_ptr<RuntimeEffect> e) {
            if (self) self->AddEffectIcon(e);
        });
        keywordRemoved_ = _squadData->onKeywordRemoved.AddListener([self](std::shared_ptr<RuntimeEffect> e) {
            if (self) self->RemoveEffectIcon(e);
        });
        keywordsFollowed_ = true;
    }
    deathListener_ = onDeath_.AddListener([self] {
        if (self) self->DeathAnimation();
    });
}

// Scrambles the label to the new value, slides the bar and floats the difference up before fading
// it out. With a maximum of 200, a value of 201 shows green, 50 red and 200 white.
void OneCardSquad::UpdateHealth(Stat& stat, engine::Text* label, int oldValue, int newValue) {
    const int value = stat.EffectiveValue();
    const int maximum = stat.MaxValue();
    if (label) {
        engine::Tweens::ScrambleDigits(label, _format.Format(value), 1);
        label->color = value > maximum                 ? engine::Color::green()
                       : value < 0.3 * double(maximum) ? engine::Color::red()
                                                       : engine::Color::white();
    }
    engine::Text* change = HealthEffectValueText.Get();
    const int diff = newValue - oldValue;
    if (change) {
        if (diff > 0) {
            change->SetText(" + " + std::to_string(diff));
            change->color = engine::Color::green();
        } else if (diff < 0) {
            // A loss already carries its minus sign from to_string, so only a gain gets a sign
            // added.
            change->SetText(std::to_string(diff));
            change->color = engine::Color::red();
        } else {
            change->SetText("");
            change->color = engine::Color::white();
        }
        // Comes after the colour, because assigning a colour sets its alpha too; the text must
        // start invisible for the fade-in.
        change->SetAlpha(0);
    }
    const float s = animationSpeed_;
    auto seq = engine::Tweens::NewSequence();
    if (auto* bar = HealthBar.Get()) seq.Append(engine::Tweens::LocalMoveX(bar, BarX(_healthBarStartingX, value, maximum), s * 0.4f));
    if (change) {
        // The text rises to y 4 while visible, so its starting height is kept and put back once it
        // has faded out.
        const float restY = change->transform()->localPosition.y;
        engine::Ref<engine::Text> ref(change);
        seq.Join(engine::Tweens::LocalMoveY(change->transform(), 4, s * 0.4f))
            .Join(engine::Tweens::Fade(change, 1, s * 0.1f))
            .AppendInterval(s * 0.4f)
            .Append(engine::Tweens::Fade(change, 0, s * 0.4f))
            .AppendCallback([ref, restY] {
                if (ref) ref->transform()->localPosition.y = restY;
            });
    }
    seq.SetTarget(gameObject());
}

void OneCardSquad::UpdateAttack(Stat& stat, engine::Text* label, int, int) {
    if (!label) return;
    engine::Tweens::ScrambleDigits(label, _format.Format(stat.MaxValue()), 1);
    const int value = stat.EffectiveValue();
    label->color = value < stat.MaxValue()   ? engine::Color::green()
                   : value > stat.MaxValue() ? engine::Color::red()
                                             : engine::Color::white();
}

void OneCardSquad::UpdateRageBar(Stat& stat) {
    engine::Transform* bar = RageBar.Get();
    if (!bar) return;
    engine::Ref<OneCardSquad> self(this);
    auto speed = SpeedStat();
    engine::Tweens::LocalMoveX(bar, BarX(_rageBarStartPositionX, stat.EffectiveValue(), stat.MaxValue()),
                               animationSpeed_ * 0.55f)
        .OnComplete([self, speed] {
            if (!self || !speed) return;
            // Fullness is judged from the speed values when the bar arrives, not from those at the
            // start of the tween.
            const bool full = speed->MaxValue() > 0 && speed->EffectiveValue() >= speed->MaxValue();
            if (full) speed->SetBaseValue(speed->MaxValue());
            self->RageEffect(full);
        });
}

void OneCardSquad::RageEffect(bool isFull) {
    // Works in both directions: a bar that is no longer full loses the material and its particles
    // are switched off.
    if (auto* bar = RageBar.Get())
        if (auto* image = bar->gameObject()->GetComponent<engine::Image>()) image->material = isFull ? FullRage : nullptr;
    if (auto* ps = PS_FullRage.Get()) ps->gameObject()->SetActive(isFull);
}

void OneCardSquad::AddEffectIcon(const std::shared_ptr<RuntimeEffect>& effect) {
    if (!effect || !effect->icon || effect->keyword == EffectKeyword::DEATH || !battleEffectIcon) return;
    auto* icon = engine::Instantiate<BattleEffectIcon>(battleEffectIcon, EffectsGrid.Get());
    if (!icon) return;
    icon->transform()->localScale = {0, 0, 0};
    icon->AddEffect(effect);
    _effectsIcons[effect] = icon;
}

// Effects are matched by pointer, so this needs the same object that was added. An effect that
// AddEffectIcon turned away has no entry and is ignored.
void OneCardSquad::RemoveEffectIcon(const std::shared_ptr<RuntimeEffect>& effect) {
    auto it = _effectsIcons.find(effect);
    if (it == _effectsIcons.end()) return;
    if (auto* icon = it->second.Get()) icon->RemoveEffect();
    _effectsIcons.erase(it);
}

// For a height of 1080 this is 180, used as the lift of the attack and spell jumps.
float OneCardSquad::SixthHeight() const { return float(engine::Screen::height() / 6); }

}  // namespace Kestrune
