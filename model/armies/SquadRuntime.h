#pragma once
// One squad: its number, member cards, "ATTACK", "HEALTH" and "MANACOST" stats, complete team
// combos and, in a fight, status effects. Held by std::shared_ptr by its army; main loop only.
//
// Three forms. Army form (the player's own armies): members are the reserve's own card objects, and
// a change of a member's "ATTACK" or "HEALTH" reruns UpdateSquadInfo. Battle form (fights, previews
// of other players): new member cards, stat maxima from the server, combos by id, and default effect
// handlers that keep `effects` in line. Empty form: the editor's squad for an empty slot.
//
// The squad stats of army-form and empty squads have maximum 0, so their sums live in the base
// value only (the effective value reads 0); battle-form stats clamp to the server's maxima.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/json/OrderedMap.h"
#include "model/armies/RuntimeEffect.h"
#include "model/player/Stat.h"
#include "records/ArmyRecords.h"

// The client-side simulation's ability; defined by the layer that runs the simulation.
class AbilityRuntime;

namespace Kestrune {

class CardRuntime;

class SquadRuntime {
public:
    explicit SquadRuntime(const BDataSquad& dataSquad);
    explicit SquadRuntime(int numberOfNewSquad);
    // squadNumber is dataSquad.Number - 1. Each member is the player's reserve card of that id,
    // else a card built from the record. wasUpdated is not raised.
    explicit SquadRuntime(const SquadData& dataSquad);
    // Stops following the stats of every card this squad ever subscribed to.
    ~SquadRuntime();
    SquadRuntime(const SquadRuntime&) = delete;
    SquadRuntime& operator=(const SquadRuntime&) = delete;

    BattleArmy Army = BattleArmy::NONE;  // battle form only
    // The ability the client-side simulation casts for this squad; nothing on the wire sets it.
    std::shared_ptr<::AbilityRuntime> Ability;
    std::vector<std::shared_ptr<TeamAbility>> combos;
    std::vector<std::shared_ptr<RuntimeEffect>> effects;
    std::vector<std::shared_ptr<CardRuntime>> squadMembers;
    // Exactly "ATTACK", "HEALTH" and "MANACOST".
    engine::json::OrderedMap<std::shared_ptr<Stat>> namedStats;
    // Army form only: reruns UpdateSquadInfo, whatever the two values.
    std::function<void(int, int)> onBaseStatChanged;
    // Battle form only has the default handlers (add to / remove from `effects`); handlers added
    // later run after them, so they see the list changed. Raising them on another form changes
    // nothing but what its own listeners do.
    engine::Event<std::shared_ptr<RuntimeEffect>> onKeywordAdded;
    engine::Event<std::shared_ptr<RuntimeEffect>> onKeywordRemoved;
    int squadNumber = 0;
    int Position = 0;  // place on the battlefield; battle form only
    engine::Event<> wasUpdated;  // raised at the end of every UpdateSquadInfo

    // Sums of the members' "ATTACK", "HEALTH" base values and mana costs, and the combos that are
    // complete for their card types; then raises wasUpdated.
    void UpdateSquadInfo();
    // Brings `effects` in line with one squad state of the battle log (matched by keyword and
    // permanence; a kept effect keeps its old value): adds first, then removes what is not listed.
    void UpdateEffects(const std::vector<BattleEffect>& effectsList);
    // Member i's "SPEED" base value = chances[i]; members without a chance keep theirs.
    void UpdateChances(const std::vector<int>& chances);
    // Counts non-permanent effects down; those already at 0 are dropped without an event.
    void UpdateEffectsDuration();
    // Raises onKeywordAdded unless an effect of this keyword and permanence is there.
    void AddEffect(EffectKeyword Effect, bool IsPermanent, int value);
    // Swaps with the member at newPosition; with none there, the member at fromPosition moves to
    // the end. A fromPosition outside the list changes nothing.
    std::vector<std::shared_ptr<CardRuntime>>& ChangeMemberPosition(int fromPosition, int newPosition);

private:
    void MakeStats();
    void Follow(const CardRuntime& member);
    // UpdateSquadInfo without raising wasUpdated.
    void Recompute();
    bool HasEffect(EffectKeyword keyword, bool isPermanent) const;

    struct Subscription {
        std::shared_ptr<Stat> stat;
        engine::ListenerHandle handle;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace Kestrune
