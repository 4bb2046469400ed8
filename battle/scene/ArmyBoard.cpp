/*
 * CalculatePositions turns a number of cards into world positions keyed from 1, and SortAliveCards
 * moves the living views to them in board order. The positions must therefore be calculated before
 * each sort. PrepareCards does both for a new army and then reveals it; BattleDataPlayer repeats
 * the two steps every turn.
 */
#include "battle/scene/ArmyBoard.h"

#include <algorithm>

#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "model/armies/SquadRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// A view without squad data counts as living and so takes a slot.
bool IsDead(IBattleSquad* view) {
    const auto& squad = view->SquadData();
    if (!squad) return false;
    return std::any_of(squad->effects.begin(), squad->effects.end(),
                       [](const auto& e) { return e && e->keyword == EffectKeyword::DEATH; });
}

}  // namespace

// The count passed in is ignored; the stored views decide the number of slots.
void ArmyBoard::PrepareCards(const std::vector<IBattleSquad*>& battleSquads, int) {
    _battleSquads = SquadViews(battleSquads);
    CalculatePositions(AliveCounting());
    SortAliveCards();
    IntroduceArmy();
}

int ArmyBoard::AliveCounting() const { return int(_battleSquads.size()); }

void ArmyBoard::CalculatePositions(int amountCards) {
    squadPositions.clear();
    const int n = std::min(amountCards, kMaxSlots);
    if (n < 1) return;
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const float width = float(engine::Screen::width()) / (scale > 0 ? scale : 1);
    // For a width of 1440 and five cards a slot is (1440 - 25 + 1) / 5 = 283.2 wide, with centres
    // at 151.6, 434.8 and so on up to 1284.4.
    const float slot = (width - 5.0f * n + 1) / n;
    for (int i = 0; i < n; ++i) {
        // A marker placed the way a view would be, read back in world space.
        auto* marker = engine::GameObject::Create("slot", transform());
        marker->transform()->localScale = transform()->localScale;
        marker->transform()->localPosition = {slot * (i + 0.5f) + 10, transform()->position().y / 2, 0};
        squadPositions[i + 1] = marker->transform()->position();
        // Removed at once, so that no marker is left among the board's children.
        engine::Object::DestroyImmediate(marker);
    }
}

void ArmyBoard::SortAliveCards() {
    auto seq = engine::Tweens::NewSequence();
    int key = 1;
    for (size_t i = 0; i < _battleSquads.size(); ++i) {
        IBattleSquad* view = _battleSquads.At(i);
        if (!view) continue;
        engine::Behaviour* component = view->ViewComponent();
        if (!IsDead(view)) {
            // Only living views advance the key, so the row closes up without gaps. A view beyond
            // the last slot is not moved.
            auto slot = squadPositions.find(key);
            if (slot != squadPositions.end()) seq.Append(engine::Tweens::MoveX(component->transform(), slot->second.x, 0.1f));
            ++key;
        }
        // Every view, dead ones included, gets AnchorPosition after the moves queued before it.
        engine::Ref<engine::Behaviour> ref(component);
        seq.AppendCallback([ref] {
            if (auto* v = dynamic_cast<IBattleSquad*>(ref.Get())) v->AnchorPosition();
        });
    }
    seq.SetTarget(gameObject());
}

// Views appear one after another, 0.25 seconds each: five take 1.25 seconds. Each is activated
// only at its own step, slightly enlarged, and shrinks to normal size.
void ArmyBoard::IntroduceArmy() {
    auto seq = engine::Tweens::NewSequence();
    for (size_t i = 0; i < _battleSquads.size(); ++i) {
        IBattleSquad* view = _battleSquads.At(i);
        if (!view) continue;
        engine::Ref<engine::Behaviour> ref(view->ViewComponent());
        seq.AppendCallback([ref] {
            if (!ref) return;
            ref->transform()->localScale = {1.07f, 1.07f, 1};
            ref->gameObject()->SetActive(true);
        });
        seq.Append(engine::Tweens::Scale(view->ViewComponent()->transform(), engine::Vector3::one(), 0.25f));
    }
    seq.SetTarget(gameObject());
}

void ArmyBoard::ShowAbilityIcon(const std::vector<int>* abilitiesList) {
    if (!abilitiesList || !abilityIcon) return;
    // Dereferenced without a test, so the configuration must be loaded by now.
    auto& config = *Player::_gameConfiguration;
    for (int id : *abilitiesList) {
        auto* icon = engine::Instantiate<GUI::TeamAbillityIcon>(abilityIcon, abilitySpawnPlace.Get());
        if (!icon) continue;
        icon->transform()->localScale = {0.75f, 0.75f, 0.75f};
        std::shared_ptr<TeamAbility> combo;
        // The loop does not stop at a match, so the last combo with the id wins.
        for (const auto& c : config.combos)
            if (c && c->Id == id) combo = c;
        if (combo) icon->PopulateWithInfo(combo);
        abilities.push_back(icon);
    }
}

// The view stays inactive until IntroduceArmy reveals it.
engine::GameObject* ArmyBoard::AddSquadOnBattleField() {
    if (!squadView) return nullptr;
    engine::GameObject* view = engine::Instantiate(squadView, startSpawnPoint ? startSpawnPoint.Get() : transform());
    if (view) view->SetActive(false);
    return view;
}

void ArmyBoard::UpdatePositions(int amountCards) {
    CalculatePositions(amountCards);
    SortAliveCards();
}

GUI::TeamAbillityIcon* ArmyBoard::FindAbility(int comboId) const {
    for (const auto& ref : abilities)
        if (auto* icon = ref.Get(); icon && icon->Abillity() && icon->Abillity()->Id == comboId) return icon;
    return nullptr;
}

}  // namespace Kestrune
