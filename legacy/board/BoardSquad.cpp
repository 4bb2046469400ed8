/*
 * Shows a squad's numbers, keyword icons and member cards, and keeps them current by listening to
 * the model. PrepareForBattle or PopulateWithInfo takes the squad, picks its stats and calls
 * FollowStats; from then on stat events drive UpdateAttack and UpdateHealth. PrepareForBattle also
 * records rest positions, makes the card tokens and listens for keywords, so it needs the
 * references and spots that BuildSquad sets. The sequences of both update methods carry the game
 * object as target, by which OnDestroy ends them once the listeners are gone.
 */
#include "legacy/board/BoardSquad.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {
namespace {

// Find gives a pointer to the stored shared_ptr, or null when the squad has no stat of that name;
// callers get an empty shared_ptr to test.
std::shared_ptr<Stat> Named(const SquadRuntime& squad, const char* name) {
    const auto* stat = squad.namedStats.Find(name);
    return stat ? *stat : nullptr;
}

}  // namespace

void BoardSquad::Awake() {
    _format.groupSeparator = " ";
    // An animator set beforehand wins; the search runs only for an empty field and may still find
    // none.
    if (!BossAnimator) {
        engine::Log::Write("No boss animator! Searching...");
        BossAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
}

void BoardSquad::OnDestroy() {
    attackListener_.Reset();
    healthListener_.Reset();
    // Kept apart from CurrentSquad because PopulateWithInfo can replace that one, while the
    // handles belong to the squad that issued them.
    if (keywordSquad_) {
        keywordSquad_->onKeywordAdded.RemoveListener(addedHandle_);
        keywordSquad_->onKeywordRemoved.RemoveListener(removedHandle_);
        keywordSquad_.reset();
    }
    engine::Tweens::CompleteAndKillAll(gameObject());
}

// The lambdas hold the stat by value, so each draws the one it was attached to even after
// attackStat or healthStat is replaced. The text is looked up at each event, after the Ref shows
// that the view still exists.
void BoardSquad::FollowStats() {
    engine::Ref<BoardSquad> self(this);
    auto attack = attackStat, health = healthStat;
    attackListener_.Follow(ChangeEventOf(attack), [self, attack](int oldValue, int newValue) {
        if (self) self->UpdateAttack(self->AttackText.Get(), attack, oldValue, newValue);
    });
    healthListener_.Follow(ChangeEventOf(health), [self, health](int oldValue, int newValue) {
        if (self) self->UpdateHealth(health, self->HealthText.Get(), oldValue, newValue);
    });
}

void BoardSquad::PrepareForBattle(std::shared_ptr<SquadRuntime> squad) {
    for (auto* text : {healthEffectValueText.Get(), attackEffectValueText.Get()})
        if (text) text->SetAlpha(0);
    // Rest positions are read before anything moves them: UpdateHealth puts its number back at
    // this y, and HPBarStartPosition must take the bar's empty x, -4 in the template, before the
    // slide to 0 below.
    if (auto* t = healthEffectValueText.Get()) _healthStartValueTextPosition = t->transform()->localPosition.y;
    if (auto* t = attackEffectValueText.Get()) _attackEffectStartPosition = t->transform()->localPosition.y;
    if (auto* bar = HealthBar.Get()) HPBarStartPosition = bar->localPosition.x;

    CurrentSquad = std::move(squad);
    if (!CurrentSquad) return;
    // A missing stat leaves the one already held, at first the zero Stat made with the object, so
    // the texts below still have something to read.
    if (auto a = Named(*CurrentSquad, "ATTACK")) attackStat = a;
    if (auto h = Named(*CurrentSquad, "HEALTH")) healthStat = h;
    // Attack shows its MaxValue and health its BaseValue, the same choice as in UpdateAttack and
    // UpdateHealth.
    if (auto* text = AttackText.Get()) text->SetText(_format.Format(attackStat->MaxValue()));
    if (auto* text = HealthText.Get()) text->SetText(_format.Format(healthStat->BaseValue()));
    if (auto* bar = HealthBar.Get()) engine::Tweens::LocalMoveX(bar, 0, 0.2f);
    FollowStats();

    Cards.clear();
    // With the template's four spots, a squad of six gets icons for members 0 to 3. An unset spot
    // ends the loop as well, and a failed icon is left out of Cards, so its indexes need not match
    // squadMembers.
    for (size_t i = 0; i < CurrentSquad->squadMembers.size(); ++i) {
        // A squad with more members than spots shows only as many as there are spots.
        if (i >= CardsPositions.size() || !CardsPositions[i]) break;
        engine::Transform* spot = CardsPositions[i].Get();
        auto* icon = engine::Instantiate<CardIcon>(squadMember, spot, true);
        if (!icon) continue;
        icon->PopulateWithInfo(CurrentSquad->squadMembers[i]);
        // Glow off also means shadow on; the icon's template leaves both objects active.
        icon->SetHighlightingEnabled(false);
        icon->transform()->SetPosition(spot->position());
        icon->transform()->localScale = {75, 75, 1};
        for (auto* sprite : icon->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            sprite->sortingLayerName = "BoardCards";
            // Order 1 puts the cards above the effect icons, which use order 0 in the same layer.
            sprite->sortingOrder = 1;
        }
        Cards.push_back(icon);
    }

    // The guard keeps a second call from adding the listeners again; there is room for one pair of
    // handles only.
    if (!keywordSquad_) {
        keywordSquad_ = CurrentSquad;
        engine::Ref<BoardSquad> self(this);
        addedHandle_ = keywordSquad_->onKeywordAdded.AddListener([self](std::shared_ptr<RuntimeEffect> e) {
            if (self) self->OnKeywordAdded(e);
        });
        removedHandle_ = keywordSquad_->onKeywordRemoved.AddListener([self](std::shared_ptr<RuntimeEffect> e) {
            if (self) self->OnKeywordRemoved(e);
        });
    }
}

// The lighter way to fill the view: stats and texts, without card tokens, bar movement or keyword
// listeners. The numbers bypass _format here, so they have no group separator until a stat event
// redraws them.
void BoardSquad::PopulateWithInfo(std::shared_ptr<SquadRuntime> squad) {
    CurrentSquad = std::move(squad);
    if (!CurrentSquad) return;
    if (auto a = Named(*CurrentSquad, "ATTACK")) attackStat = a;
    if (auto h = Named(*CurrentSquad, "HEALTH")) healthStat = h;
    if (auto* text = AttackText.Get()) text->SetText(std::to_string(attackStat->BaseValue()));
    if (auto* text = HealthText.Get()) text->SetText(std::to_string(healthStat->BaseValue()));
    FollowStats();
    SetHighlightingEnabled(false);
}

void BoardSquad::OnKeywordAdded(const std::shared_ptr<RuntimeEffect>& effect) {
    if (!effect) return;
    // Handled before the icon check, so the cards turn dead even when the effect has no icon or
    // the view has no bar for it.
    if (effect->keyword == EffectKeyword::DEATH)
        for (auto& card : Cards)
            if (card) card->SetDeadEffect(true);
    if (!effect->icon || !EffectsBar) return;
    auto* object = engine::GameObject::Create("EffectIcon", EffectsBar.Get());
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = effect->icon;
    sprite->sortingLayerName = "BoardCards";
    sprite->sortingOrder = 0;
    // The key is the effect object itself, so two effects with the same keyword get an icon each
    // and OnKeywordRemoved takes away just its own.
    EffectsIcons[effect] = object;
}

void BoardSquad::OnKeywordRemoved(const std::shared_ptr<RuntimeEffect>& effect) {
    if (!effect) return;
    if (effect->keyword == EffectKeyword::DEATH)
        for (auto& card : Cards)
            if (card) card->SetDeadEffect(false);
    // An effect that never got an icon ends here, after the cards were updated. Otherwise the
    // entry goes even if its object is already destroyed.
    auto it = EffectsIcons.find(effect);
    if (it == EffectsIcons.end()) return;
    if (auto* object = it->second.Get()) engine::Object::Destroy(object);
    EffectsIcons.erase(it);
}

void BoardSquad::SetHighlightingEnabled(bool enabled) {
    if (auto* glow = glowSprite.Get()) glow->gameObject()->SetActive(enabled);
}

// Ignores the old and new values and reads the stat again. The colour compares its two values:
// base 3 with max 5 gives green, base 5 with max 3 gives red, equal values give white.
void BoardSquad::UpdateAttack(engine::TextMesh* text, const std::shared_ptr<Stat>& stat, int, int) {
    if (!text || !stat) return;
    text->SetText(_format.Format(stat->MaxValue()));
    const int base = stat->BaseValue(), max = stat->MaxValue();
    text->color = base < max ? engine::Color::green() : (base > max ? engine::Color::red() : engine::Color::white());
    // A factor on durations: at 2, the steps of 0.4 and 0.2 seconds take 0.8 and 0.4.
    const float a = AnimationsSpeed;
    auto seq = engine::Tweens::NewSequence();
    // Both scales are absolute, so the text ends at the second one whatever its scale was before.
    seq.Append(engine::Tweens::Scale(text->transform(), engine::Vector3{0.2f, 0.2f, 1}, 0.4f * a))
        .Append(engine::Tweens::Scale(text->transform(), engine::Vector3{0.1525488f, 0.1525488f, 1}, 0.2f * a));
    seq.SetTarget(gameObject());
}

float BoardSquad::BarPosition(float start, int base, int maximum) {
    // No maximum means no scale to measure by: the bar shows empty rather than NaN.
    if (maximum <= 0) return start;
    // Linear from start to 0: start -4 with 15 of 20 gives -4 + 4 * 15 / 20 = -1. The result is
    // not clamped, so 25 of 20 gives 1, beyond the full position.
    return start + (0 - start) * float(base) / float(maximum);
}

void BoardSquad::UpdateHealth(const std::shared_ptr<Stat>& stat, engine::TextMesh* text, int oldValue, int newValue) {
    if (!stat) return;
    const int base = stat->BaseValue(), max = stat->MaxValue();
    if (text) {
        text->SetText(_format.Format(base));
        // With a maximum of 20, a base of 25 is green, 7 is white and 5 is red, since the red
        // limit is 30 percent, here 6.
        text->color = base > max ? engine::Color::green()
                                 : (double(base) < 0.3 * double(max) ? engine::Color::red() : engine::Color::white());
    }
    // From 20 to 15 the delta shows as -5 in red, with the sign written by std::to_string; from 15
    // to 20 the plus sign is added by hand, in green. No change clears the text.
    const int delta = newValue - oldValue;
    if (auto* effect = healthEffectValueText.Get()) {
        if (delta > 0) {
            effect->color = engine::Color::green();
            effect->SetText(" + " + std::to_string(delta));
        } else if (delta < 0) {
            effect->color = engine::Color::red();
            effect->SetText(std::to_string(delta));
        } else {
            effect->color = engine::Color::white();
            effect->SetText("");
        }
    }
    const float x = BarPosition(HPBarStartPosition, base, max);
    engine::Log::Write("Progress on location is " + std::to_string(base) + " / " + std::to_string(max) + "new X position " +
                       std::to_string(x));
    const float a = AnimationsSpeed;
    // With every part set and a factor of 1 this lasts 2.1 seconds: 0.4 while the bar slides, the
    // text grows and the number rises, 0.2 to shrink the text, 0.5 of waiting and 1 to fade the
    // number out.
    auto seq = engine::Tweens::NewSequence();
    if (auto* bar = HealthBar.Get()) seq.Append(engine::Tweens::LocalMoveX(bar, x, 0.4f * a));
    if (text) {
        const engine::Vector3 former = text->transform()->localScale;
        seq.Join(engine::Tweens::Scale(text->transform(), engine::Vector3{former.x * 1.2f, former.y * 1.2f, 1}, 0.4f * a));
        if (auto* effect = healthEffectValueText.Get()) {
            seq.Join(engine::Tweens::LocalMoveY(effect->transform(), 4, 0.4f * a)).Join(engine::Tweens::Fade(effect, 1, 0.1f * a));
        }
        seq.Append(engine::Tweens::Scale(text->transform(), former, 0.2f * a));
    }
    if (auto* effect = healthEffectValueText.Get()) {
        const float y = _healthStartValueTextPosition;
        engine::Ref<engine::TextMesh> ref(effect);
        // The number is still at height 4 after fading, so the callback returns it to its rest y
        // for the next change. It holds a Ref because the text may be gone by then.
        seq.AppendInterval(0.5f * a).Append(engine::Tweens::Fade(effect, 0, a)).AppendCallback([ref, y] {
            if (auto* t = ref.Get()) {
                auto p = t->transform()->localPosition;
                t->transform()->localPosition = {p.x, y, p.z};
            }
        });
    }
    seq.SetTarget(gameObject());
}

}  // namespace Kestrune

namespace Kestrune {
namespace {

engine::TextMesh* AddText(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->localPosition = at;
    return go->AddComponent<engine::TextMesh>();
}

engine::Transform* AddPoint(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->localPosition = at;
    return go->transform();
}

// The side, 1 or -1, flips the y offsets: the health text sits at -2 for the player and at 2 for
// the opponent. The x values and the card spots, at -3, -1, 1 and 3, are the same for both.
engine::GameObject* BuildSquad(const char* name, float side) {
    auto* root = engine::GameObject::Create(name);
    auto* squad = root->AddComponent<BoardSquad>();
    squad->HealthText = AddText(root, "HealthText", {-2, -2 * side, 0});
    squad->AttackText = AddText(root, "AttackText", {2, -2 * side, 0});
    squad->healthEffectValueText = AddText(root, "HealthEffectText", {-2, -1 * side, 0});
    squad->attackEffectValueText = AddText(root, "AttackEffectText", {2, -1 * side, 0});
    auto* glow = engine::GameObject::Create("Glow", root->transform());
    squad->glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    glow->SetActive(false);
    // PrepareForBattle takes this x as the bar's empty position.
    squad->HealthBar = AddPoint(root, "HealthBar", {-4, -2.5f * side, 0});
    squad->DmgRecievpoint = AddPoint(root, "DmgRecievpoint", {0, 0, -1});
    squad->SpellStartPoint = AddPoint(root, "SpellStartPoint", {0, 2 * side, -1});
    squad->EffectsBar = AddPoint(root, "EffectsBar", {0, 2.5f * side, 0});
    for (int i = 0; i < 4; ++i)
        squad->CardsPositions.push_back(AddPoint(root, ("CardPosition " + std::to_string(i)).c_str(), {-3.0f + 2.0f * float(i), 0, 0}));
    squad->squadMember = engine::Resources::Load(CardIcon::kTemplate);
    return root;
}

}  // namespace

void BoardSquad::RegisterTemplates() {
    // BuildSquad loads the CardIcon template, so that one is registered first.
    CardIcon::RegisterTemplate();
    engine::Resources::Register(kPlayerTemplate, [] { return BuildSquad("BoardSquad", 1); });
    engine::Resources::Register(kOpponentTemplate, [] { return BuildSquad("OpponentBoardSquad", -1); });
}

}  // namespace Kestrune
