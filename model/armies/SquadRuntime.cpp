/*
 * Builds a squad from a server record and keeps its summed stats, its combos and its status
 * effects. An army-form squad follows the attack and health of its cards: a change there runs
 * UpdateSquadInfo, which recomputes the sums and combos and then raises wasUpdated. A battle-form
 * squad takes attack and health from the record, follows no card, and changes its effect list
 * through listeners on its own onKeywordAdded and onKeywordRemoved events. The game configuration
 * must be set before a battle-form squad is built, and the player's reserve filled before an
 * army-form one.
 */
#include "model/armies/SquadRuntime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// Recompute and the battle-form constructor use these stats without a null check, so none of the
// names may be dropped.
const char* const kSquadStats[] = {"ATTACK", "HEALTH", "MANACOST"};

std::shared_ptr<Stat> StatOf(const engine::json::OrderedMap<std::shared_ptr<Stat>>& stats, const char* name) {
    const auto* found = stats.Find(name);
    return found ? *found : nullptr;
}

int BaseOf(const CardRuntime& card, const char* name) {
    auto stat = StatOf(card.namedStats, name);
    // The base value, so modifiers on a card do not enter the squad's sums.
    return stat ? stat->BaseValue() : 0;
}

// One addition to a sum kept in a stat's base value: one set, with its change callback. Clamped,
// since the server's values are not ours to trust with overflow.
void AddToBase(Stat& stat, int amount) {
    std::int64_t sum = std::int64_t(stat.BaseValue()) + amount;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    stat.SetBaseValue(int(sum));
}

bool Holds(const std::vector<std::shared_ptr<TeamAbility>>& list, const std::shared_ptr<TeamAbility>& combo) {
    // Compares pointers, not ids: two separate objects with the same Id count as different combos.
    return std::find(list.begin(), list.end(), combo) != list.end();
}

}  // namespace

void SquadRuntime::MakeStats() {
    for (const char* name : kSquadStats) {
        auto stat = std::make_shared<Stat>(0, 0, 0, false);
        stat->name = name;
        namedStats.AppendUnique(name, std::move(stat));
    }
}

SquadRuntime::SquadRuntime(int numberOfNewSquad) : squadNumber(numberOfNewSquad) { MakeStats(); }

// The record numbers squads from 1 and this class from 0: Number 3 becomes squadNumber 2.
SquadRuntime::SquadRuntime(const SquadData& dataSquad) : squadNumber(dataSquad.Number - 1) {
    MakeStats();
    // Has to be set before the first Follow, which hands this callback to the card's stats.
    onBaseStatChanged = [this](int, int) { UpdateSquadInfo(); };
    const auto& reserve = Player::Instance().cardsInReserv;
    for (const UniqueCardData& c : dataSquad.Cards) {
        auto it = std::find_if(reserve.begin(), reserve.end(),
                               [&](const std::shared_ptr<CardRuntime>& card) { return card && card->Id() == c.ID; });
        // The player's own card object is preferred, so a change made to it in the reserve reaches
        // this squad through Follow. A card not found there is built from the record.
        auto member = it != reserve.end() ? *it : std::make_shared<CardRuntime>(c);
        squadMembers.push_back(member);
        Follow(*member);
    }
    // The stats start at 0, so recomputing gives the constructor's sums; nobody listens yet.
    Recompute();
}

SquadRuntime::SquadRuntime(const BDataSquad& dataSquad)
    : Army(dataSquad.Army), squadNumber(dataSquad.Squad), Position(dataSquad.Position) {
    MakeStats();
    auto attack = StatOf(namedStats, "ATTACK");
    auto health = StatOf(namedStats, "HEALTH");
    attack->SetMaxValue(dataSquad.MaxAttack);
    health->SetMaxValue(dataSquad.MaxHealth);
    // These figures come from the record, not from the cards, and MANACOST stays at 0. A later
    // UpdateSquadInfo replaces all three with sums over the cards.
    attack->SetBaseValue(dataSquad.Attack);
    health->SetBaseValue(dataSquad.Health);
    // UpdateEffects and AddEffect just raise the event; this listener does the storing. It is
    // added during construction, before other code can subscribe.
    onKeywordAdded.AddListener([this](const std::shared_ptr<RuntimeEffect>& effect) { effects.push_back(effect); });
    onKeywordRemoved.AddListener([this](const std::shared_ptr<RuntimeEffect>& effect) {
        auto it = std::find(effects.begin(), effects.end(), effect);
        // An effect that is not in the list is ignored.
        if (it != effects.end()) effects.erase(it);
    });
    for (const UniqueCardData& c : dataSquad.Cards) squadMembers.push_back(std::make_shared<CardRuntime>(c));
    const auto& configured = Player::_gameConfiguration->combos;
    for (int id : dataSquad.Abilities) {
        // An id the configuration does not know is skipped; the others keep the order of the
        // record.
        auto it = std::find_if(configured.begin(), configured.end(),
                               [id](const std::shared_ptr<TeamAbility>& combo) { return combo && combo->Id == id; });
        if (it != configured.end()) combos.push_back(*it);
    }
}

SquadRuntime::~SquadRuntime() {
    // The callbacks hold a bare pointer to this squad, and reserve cards can outlive it, so they
    // must be removed here. Each subscription shares ownership of its stat, which keeps the stat
    // valid even if the card is gone.
    for (auto& subscription : subscriptions_) subscription.stat->onValueChanged.RemoveListener(subscription.handle);
}

void SquadRuntime::Follow(const CardRuntime& member) {
    // MANACOST is not followed: a changed card cost enters the sum at the next recompute.
    for (const char* name : {"ATTACK", "HEALTH"}) {
        auto stat = StatOf(member.namedStats, name);
        if (!stat) continue;
        auto handle = stat->onValueChanged.AddListener(onBaseStatChanged);
        subscriptions_.push_back({std::move(stat), handle});
    }
}

void SquadRuntime::Recompute() {
    auto attack = StatOf(namedStats, "ATTACK");
    auto health = StatOf(namedStats, "HEALTH");
    auto mana = StatOf(namedStats, "MANACOST");
    // The sums are rebuilt in the visible stats, so their listeners may see values on the way:
    // cards with attack 5 and 7 pass through 0, 5 and 12. wasUpdated comes after the final values.
    attack->SetBaseValue(0);
    health->SetBaseValue(0);
    mana->SetBaseValue(0);
    combos.clear();
    std::vector<int> types;
    std::vector<std::shared_ptr<TeamAbility>> candidates;
    // A listener of a sum may change the member list; walk a copy.
    auto members = squadMembers;
    for (const auto& member : members) {
        if (!member) continue;
        AddToBase(*attack, BaseOf(*member, "ATTACK"));
        AddToBase(*health, BaseOf(*member, "HEALTH"));
        AddToBase(*mana, member->ManaCost());
        types.push_back(member->CardTypeId());
        // A combo shared by several members is collected once.
        for (auto& combo : member->GetCombos())
            if (!Holds(candidates, combo)) candidates.push_back(std::move(combo));
    }
    // Needs the full list of types, hence a second pass: a combo of types 3 and 8 cannot be judged
    // while just the first card has been read.
    for (const auto& combo : candidates)
        if (combo && combo->IsFullComplete(types) && !Holds(combos, combo)) combos.push_back(combo);
}

void SquadRuntime::UpdateSquadInfo() {
    Recompute();
    wasUpdated.Invoke();
}

bool SquadRuntime::HasEffect(EffectKeyword keyword, bool isPermanent) const {
    return std::any_of(effects.begin(), effects.end(), [&](const std::shared_ptr<RuntimeEffect>& effect) {
        // Keyword and permanence together identify an effect, so a permanent and a temporary one
        // of the same keyword can stand side by side. The value plays no part.
        return effect && effect->keyword == keyword && effect->isPermanent == isPermanent;
    });
}

void SquadRuntime::UpdateEffects(const std::vector<BattleEffect>& effectsList) {
    // Brings the list in line with the record: holding A and B and given B and C, the squad adds C
    // and then drops A. B stays the same object, with its old value and duration, even if the
    // record's value differs.
    for (const BattleEffect& entry : effectsList)
        if (!HasEffect(entry.Effect, entry.IsPermanent)) onKeywordAdded.Invoke(std::make_shared<RuntimeEffect>(entry));
    // Removal is put off until the loop ends, because the listener erases from effects and would
    // invalidate the iteration.
    std::vector<std::shared_ptr<RuntimeEffect>> gone;
    for (const auto& effect : effects) {
        if (!effect) continue;
        bool listed = std::any_of(effectsList.begin(), effectsList.end(), [&](const BattleEffect& entry) {
            return entry.Effect == effect->keyword && entry.IsPermanent == effect->isPermanent;
        });
        if (!listed) gone.push_back(effect);
    }
    for (const auto& effect : gone) onKeywordRemoved.Invoke(effect);
}

void SquadRuntime::UpdateChances(const std::vector<int>& chances) {
    // Chances match members by position. With three members and two chances the third keeps its
    // speed, and a null member still uses up its entry.
    size_t count = std::min(squadMembers.size(), chances.size());
    for (size_t i = 0; i < count; ++i) {
        if (!squadMembers[i]) continue;
        if (auto speed = StatOf(squadMembers[i]->namedStats, "SPEED")) speed->SetBaseValue(chances[i]);
    }
}

void SquadRuntime::UpdateEffectsDuration() {
    std::vector<std::shared_ptr<RuntimeEffect>> expired;
    for (const auto& effect : effects) {
        if (!effect || effect->isPermanent) continue;
        // The test comes before the countdown, so a duration of 2 goes to 1, then 0, and the
        // effect is dropped on the third call. A temporary effect still at its initial 0 goes on
        // the first.
        if (effect->Duration() > 0)
            effect->SetDuration(effect->Duration() - 1);
        else if (effect->Duration() == 0)
            expired.push_back(effect);
    }
    // Expired effects are erased directly and onKeywordRemoved is not raised.
    std::erase_if(effects, [&](const std::shared_ptr<RuntimeEffect>& effect) {
        return std::find(expired.begin(), expired.end(), effect) != expired.end();
    });
}

void SquadRuntime::AddEffect(EffectKeyword Effect, bool IsPermanent, int value) {
    // A repeat changes nothing: adding value 2 and then 5 for the same keyword and permanence
    // leaves 2.
    if (HasEffect(Effect, IsPermanent)) return;
    onKeywordAdded.Invoke(std::make_shared<RuntimeEffect>(BattleEffect(Effect, IsPermanent, value)));
}

std::vector<std::shared_ptr<CardRuntime>>& SquadRuntime::ChangeMemberPosition(int fromPosition, int newPosition) {
    int count = int(squadMembers.size());
    if (fromPosition < 0 || fromPosition >= count) return squadMembers;
    // An occupied target means an exchange: moving 0 to 2 in [A, B, C] gives [C, B, A]. Any other
    // target sends the card to the end, so moving 0 to 9 gives [B, C, A].
    if (newPosition >= 0 && newPosition < count && squadMembers[size_t(newPosition)]) {
        std::swap(squadMembers[size_t(fromPosition)], squadMembers[size_t(newPosition)]);
    } else {
        auto moved = squadMembers[size_t(fromPosition)];
        squadMembers.erase(squadMembers.begin() + fromPosition);
        squadMembers.push_back(std::move(moved));
    }
    // This is the squad's own list, not a copy. The sums need no update, since they do not depend
    // on the order.
    return squadMembers;
}

}  // namespace Kestrune
