/*
 * Keeps the squads in one list and works out cards, combos, attack and health from it on each
 * call, while the mana cost is stored in ManaCostStat. Because it is stored, a change of
 * membership has to adjust it: Refresh sums the cards again, RemoveCardWithID subtracts,
 * CheckAddCardToSquad adds in advance and UpdateArmy takes the server's figure. Squads are
 * addressed in two ways, by squadNumber or by position in the list, and the two can differ after
 * ChangeSquadPosition. The player's game configuration must be set before combos or free places
 * are asked for.
 */
#include "model/armies/Army.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// Sums of server values, kept inside int like the stats' own sums.
int Sum(std::int64_t value) {
    // Callers add up in 64 bits and narrow here: 2,147,483,000 + 1,000 gives 2,147,483,647 and
    // does not wrap to a negative number.
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SquadBase(const SquadRuntime& squad, const char* name) {
    // Base values leave modifiers out, so a temporary bonus does not show in the army's totals; a
    // missing stat adds 0.
    const auto* stat = squad.namedStats.Find(name);
    return stat && *stat ? (*stat)->BaseValue() : 0;
}

bool HoldsACard(const Army& army) {
    return std::any_of(army.ArmySquads.begin(), army.ArmySquads.end(), [](const std::shared_ptr<SquadRuntime>& squad) {
        // A squad whose slots are all null counts as empty.
        return squad && std::any_of(squad->squadMembers.begin(), squad->squadMembers.end(),
                                    [](const std::shared_ptr<CardRuntime>& card) { return card != nullptr; });
    });
}

}  // namespace

Army::Army(const ArmyData& army) : armyId(army.ID) {
    for (const SquadData& squad : army.Squads) ArmySquads.push_back(std::make_shared<SquadRuntime>(squad));
    SortSquads();
    // The cost comes from the cards here, while UpdateArmy uses the record's FatigueCost.
    Refresh();
}

Army::Army(const std::vector<BDataSquad>& squads) {
    for (const BDataSquad& squad : squads) ArmySquads.push_back(std::make_shared<SquadRuntime>(squad));
    SortSquads();
    Refresh();
}

void Army::SortSquads() {
    // Stable, so squads that share a number keep the record's order. The comparison dereferences
    // both pointers, so no entry may be null when this runs.
    std::stable_sort(ArmySquads.begin(), ArmySquads.end(),
                     [](const std::shared_ptr<SquadRuntime>& a, const std::shared_ptr<SquadRuntime>& b) {
                         return a->squadNumber < b->squadNumber;
                     });
}

std::vector<std::shared_ptr<CardRuntime>> Army::Cards() const {
    // The list is new but the cards are shared: changing a card through it changes the squad's
    // card.
    std::vector<std::shared_ptr<CardRuntime>> cards;
    for (const auto& squad : ArmySquads) {
        if (!squad) continue;
        for (const auto& card : squad->squadMembers)
            if (card) cards.push_back(card);
    }
    return cards;
}

std::vector<int> Army::CardTypeIDs() const {
    std::vector<int> ids;
    for (const auto& card : Cards()) ids.push_back(card->CardTypeId());
    return ids;
}

std::vector<std::shared_ptr<TeamAbility>> Army::Combos() const {
    // Types are gathered over the whole army, so a combo may be completed by cards standing in
    // different squads.
    std::vector<int> ids = CardTypeIDs();
    std::vector<std::shared_ptr<TeamAbility>> complete;
    for (const auto& combo : Player::_gameConfiguration->combos)
        if (combo && combo->IsFullComplete(ids)) complete.push_back(combo);
    return complete;
}

int Army::ManaCost() const { return ManaCostStat->EffectiveValue(); }

void Army::SetManaCost(int v) {
    ManaCostStat->SetBaseValue(v);
    // The maximum is taken over at this moment. RemoveCardWithID and CheckAddCardToSquad set just
    // the base, so a later change of the player's "FATIGUE" maximum arrives with the next
    // SetManaCost.
    if (const auto* fatigue = Player::Instance().namedStats.Find("FATIGUE"); fatigue && *fatigue)
        ManaCostStat->SetMaxValue((*fatigue)->MaxValue());
    // The zero modifier makes every listener redraw, even when the value did not change.
    ManaCostStat->modifiers.clear();
    ManaCostStat->AddModifier(Modifier(0, Modifier::PERMANENT));
}

int Army::Attack() const {
    std::int64_t sum = 0;
    for (const auto& squad : ArmySquads)
        if (squad) sum += SquadBase(*squad, "ATTACK");
    return Sum(sum);
}

int Army::Health() const {
    std::int64_t sum = 0;
    for (const auto& squad : ArmySquads)
        if (squad) sum += SquadBase(*squad, "HEALTH");
    return Sum(sum);
}

void Army::Refresh() {
    std::int64_t cost = 0;
    // An army without cards costs 0.
    for (const auto& card : Cards()) cost += card->ManaCost();
    SetManaCost(Sum(cost));
}

void Army::RemoveCardWithID(int cardId) {
    // The walk goes on after a hit, so a card held by two squads is removed, and its cost
    // subtracted, twice. UpdateSquadInfo calls listeners during the walk, and they must not add or
    // remove squads.
    for (const auto& squad : ArmySquads) {
        if (!squad) continue;
        auto& members = squad->squadMembers;
        auto it = std::find_if(members.begin(), members.end(),
                               [cardId](const std::shared_ptr<CardRuntime>& card) { return card && card->Id() == cardId; });
        if (it == members.end()) continue;
        // Keeps the card alive past the erase, since its cost is still needed below.
        auto removed = *it;
        members.erase(it);
        squad->UpdateSquadInfo();
        // A base of 12 less a card of 5 gives 7. The squad's wasUpdated has already been raised by
        // now, so its listeners still read the army's old cost.
        ManaCostStat->SetBaseValue(Sum(std::int64_t(ManaCostStat->BaseValue()) - removed->ManaCost()));
    }
}

std::shared_ptr<SquadRuntime> Army::GetSquadByNumber(int index) const {
    for (const auto& squad : ArmySquads)
        if (squad && squad->squadNumber == index) return squad;
    return nullptr;
}

void Army::UpdateArmy(const ArmyData& army) {
    std::vector<std::shared_ptr<SquadRuntime>> squads;
    for (const SquadData& squad : army.Squads) squads.push_back(std::make_shared<SquadRuntime>(squad));
    // The old squads are let go once the new ones are complete. A squad pointer someone kept from
    // before no longer belongs to this army.
    ArmySquads = std::move(squads);
    SetManaCost(army.FatigueCost);
    SortSquads();
    armyId = army.ID;
}

bool Army::CheckAddCardToSquad(const CardRuntime& card, int squadNumber) {
    int maxSize = Player::_gameConfiguration->maxSizeOfSquad;
    engine::Log::Write(" TRY ADD to Squad number =  " + std::to_string(squadNumber) + " in army " +
                       std::to_string(armyId) + " and max size is " + std::to_string(maxSize));
    // Room is judged by the number of slots, null ones included.
    auto target = GetSquadByNumber(squadNumber);
    // A squad that is not there cannot take the card.
    if (!target || int(target->squadMembers.size()) >= maxSize) return false;
    // All squads are searched, not just the target, since a card type may stand in the army once.
    for (const auto& squad : ArmySquads) {
        if (!squad) continue;
        engine::Log::Write("Chec squad # " + std::to_string(squad->squadNumber) + " look for type id " +
                           std::to_string(card.CardTypeId()));
        bool duplicate = std::any_of(squad->squadMembers.begin(), squad->squadMembers.end(),
                                     [&](const std::shared_ptr<CardRuntime>& member) {
                                         return member && member->CardTypeId() == card.CardTypeId();
                                     });
        if (duplicate) {
            engine::Log::Write("DUPLICATE!");
            return false;
        }
    }
    // The cost is charged before the card is added, so a successful check must be followed by one
    // add. Two checks of a card costing 3 on a base of 10 leave 16.
    ManaCostStat->SetBaseValue(Sum(std::int64_t(ManaCostStat->BaseValue()) + card.ManaCost()));
    return true;
}

UpdateSquadDataRequest Army::GetUpdateSquadDataRequest(int squadNumber) const {
    UpdateSquadDataRequest request;
    request.army = armyId;
    // The server counts squads from 1, so position 0 is sent as squad 1. A position outside the
    // list still gives a request, with no cards.
    request.squad = squadNumber + 1;
    if (squadNumber >= 0 && squadNumber < int(ArmySquads.size()) && ArmySquads[size_t(squadNumber)])
        for (const auto& card : ArmySquads[size_t(squadNumber)]->squadMembers)
            if (card) request.cards.push_back(card->Id());
    return request;
}

void Army::ChangeSquadPosition(int from, int to) {
    auto numbered = [this](int number) {
        return std::find_if(ArmySquads.begin(), ArmySquads.end(), [number](const std::shared_ptr<SquadRuntime>& squad) {
            return squad && squad->squadNumber == number;
        });
    };
    auto i = numbered(from);
    if (i == ArmySquads.end()) return;
    if (auto j = numbered(to); j != ArmySquads.end()) {
        // Just the list entries change places; both squads keep their squadNumber.
        // GetUpdateSquadDataRequest reads by position and so sees the exchange, while
        // GetSquadByNumber finds the same squads as before.
        std::iter_swap(i, j);
        return;
    }
    // No squad numbered `to`: the squad is put in front of the last entry, then taken from its old
    // place (so the last squad stays where it is).
    auto moved = *i;
    // Moving A in [A, B, C] gives [A, B, A, C], and erasing the first A leaves [B, A, C]. The
    // pointer was copied beforehand because insert may invalidate i. A squad that is already last
    // stays last.
    ArmySquads.insert(ArmySquads.end() - 1, moved);
    ArmySquads.erase(std::find(ArmySquads.begin(), ArmySquads.end(), moved));
}

std::shared_ptr<Army> DefaultArmyOf(const std::vector<std::shared_ptr<Army>>& armies, int defaultArmyIndex) {
    // An index out of range, a null entry or an army without cards falls through to the searches
    // below. With index 2 and a card in army 1 alone, army 1 is returned.
    if (defaultArmyIndex >= 0 && defaultArmyIndex < int(armies.size())) {
        const auto& chosen = armies[size_t(defaultArmyIndex)];
        if (chosen && HoldsACard(*chosen)) return chosen;
    }
    for (const auto& army : armies)
        if (army && HoldsACard(*army)) return army;
    // No army holds a card, so an empty one is accepted.
    for (const auto& army : armies)
        if (army) return army;
    return nullptr;
}

}  // namespace Kestrune
