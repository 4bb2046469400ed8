#pragma once
// An integer quantity with a base value, bounds, additive modifiers and a change event that views
// listen to. Held by std::shared_ptr by the player, resources, cards and squads; main loop only.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/json/OrderedMap.h"
#include "model/player/Modifier.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

class Stat {
public:
    // Named "New  Stat", every value 0.
    explicit Stat(bool mayExceed);
    Stat(int baseValue, int minValue, int maxValue, bool mayExceed);
    // Base, minimum and maximum of the record; no name, may not exceed.
    explicit Stat(const IncomingStat& stat);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    std::string name;
    int statId = 0;  // insertion index in its owner's stats
    bool mayExceed = false;
    // Kept until some code empties the list; the stat itself never removes one.
    std::vector<Modifier> modifiers;
    // (old, new): of the base value or of the maximum when either setter changes it; of the
    // effective value on every AddModifier, equal values included.
    engine::Event<int, int> onValueChanged;
    engine::Event<> RefreshStatValue;  // nothing raises it

    int BaseValue() const { return baseValue; }
    void SetBaseValue(int value);
    int MaxValue() const { return maxValue; }
    void SetMaxValue(int value);
    int MinValue() const { return minValue; }
    void SetMinValue(int value) { minValue = value; }  // raises nothing

    // Base plus modifiers (summed without overflow), raised to the minimum first, then lowered to
    // the maximum unless the stat may exceed it.
    int EffectiveValue() const;

    void AddModifier(Modifier modifier);
    // Tells the listeners the effective value as adding a zero permanent modifier does; the
    // modifier is added only when the last one is not already such a one, so that a refresh per
    // answer does not grow the list without end.
    void AddZeroModifier();

private:
    int baseValue = 0;
    int minValue = 0;
    int maxValue = 0;
};

// The AddStat of the stat owners (player, resources, cards): a stat named `name` with the given
// base and bounds, numbered by how many stats the owner already holds. A name already held is a
// programming error: it is logged (naming `owner`) and the first stat stays.
void AddNamedStat(engine::json::OrderedMap<std::shared_ptr<Stat>>& stats, const std::string& owner,
                  const std::string& name, int value, int minValue, int maxValue, bool mayExceed);

}  // namespace Kestrune
