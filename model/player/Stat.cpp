/*
 * Keeps a stat's base value, bounds and modifiers, and tells listeners about changes. The setters
 * store what they are given; bounds apply only when EffectiveValue is computed, so lowering the
 * maximum and raising it again loses nothing of the base. AddNamedStat builds stats for their
 * owners' maps.
 */
#include "model/player/Stat.h"

#include "engine/log/Log.h"

#include <cstdint>
#include <limits>

namespace Kestrune {

Stat::Stat(bool mayExceed) : name("New  Stat"), mayExceed(mayExceed) {}

Stat::Stat(int baseValue, int minValue, int maxValue, bool mayExceed)
    : mayExceed(mayExceed), baseValue(baseValue), minValue(minValue), maxValue(maxValue) {}

Stat::Stat(const IncomingStat& stat) : baseValue(stat.baseValue), minValue(stat.minValue), maxValue(stat.maxValue) {}

void Stat::SetBaseValue(int value) {
    const int previous = baseValue;
    // Stored before the event is raised, so a listener that reads the stat back sees the new
    // value.
    baseValue = value;
    if (previous != value) onValueChanged.Invoke(previous, value);
}

void Stat::SetMaxValue(int value) {
    const int previous = maxValue;
    maxValue = value;
    if (previous != value) onValueChanged.Invoke(previous, value);
}

int Stat::EffectiveValue() const {
    // 64 bits: a preview modifier on a large base must not wrap around.
    std::int64_t sum = baseValue;
    for (const auto& m : modifiers) sum += m.value;
    if (sum < minValue) return minValue;
    if (sum > maxValue) {
        if (!mayExceed) return maxValue;
        constexpr std::int64_t top = std::numeric_limits<int>::max();
        // Stops at the largest int: a base of 2147483647 with a +1 modifier returns 2147483647.
        return int(sum > top ? top : sum);
    }
    return int(sum);
}

void Stat::AddModifier(Modifier modifier) {
    const int before = EffectiveValue();
    modifiers.push_back(modifier);
    onValueChanged.Invoke(before, EffectiveValue());
}

void Stat::AddZeroModifier() {
    // Only the last modifier is looked at: once a +5 follows an older zero, the next call appends
    // a new zero.
    const bool held = !modifiers.empty() && modifiers.back().value == 0 && modifiers.back().IsPermanent();
    if (!held) return AddModifier(Modifier(0, Modifier::PERMANENT));
    const int value = EffectiveValue();
    onValueChanged.Invoke(value, value);
}

void AddNamedStat(engine::json::OrderedMap<std::shared_ptr<Stat>>& stats, const std::string& owner,
                  const std::string& name, int value, int minValue, int maxValue, bool mayExceed) {
    if (stats.Contains(name)) {
        engine::Log::Write(owner + ": stat \"" + name + "\" is already there; change that stat instead of adding it again");
        return;
    }
    auto stat = std::make_shared<Stat>(false);
    stat->name = name;
    stat->SetBaseValue(value);
    stat->SetMinValue(minValue);
    stat->SetMaxValue(maxValue);
    // Taken before the append, so the first stat gets 0 and the third gets 2.
    stat->statId = int(stats.size());
    stat->mayExceed = mayExceed;
    stats.AppendUnique(name, std::move(stat));
}

}  // namespace Kestrune
