/*
 * Turns event records into live events and keeps them current. The constructor builds a whole tree
 * from one record, calling itself for each child, and UpdateData later merges a newer record into
 * the same tree, so pointers to events and children stay valid. Both replace the timers through
 * TakeTimers and read a missing reward list as an empty one.
 */
#include "model/events/EventRuntime.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/log/Log.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"

namespace Kestrune {
namespace {

// Empty text counts as blank too. The parameter is unsigned char because isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The text in the configured language, else in "EN", else empty (a null dictionary reads empty).
std::string InLanguage(const LocalizedText& texts, const GameConfiguration& config) {
    // The fallback depends on the key, not the content: an entry that exists but is empty is
    // returned as it is.
    if (const std::string* text = texts.Find(config.Localisation)) return *text;
    if (const std::string* text = texts.Find("EN")) return *text;
    return {};
}

}  // namespace

EventRuntime::EventRuntime(const EventData& eventData)
    : isActive(eventData.Active),
      Id(eventData.Id),
      Type(eventData.Type),
      TypeRef(eventData.TypeRef),
      GraphicPartName(eventData.GraphicPartName) {
    const GameConfiguration& config = *Player::_gameConfiguration;
    Name = InLanguage(eventData.NameLoc, config);
    Description = InLanguage(eventData.DescriptionLoc, config);
    TakeTimers(eventData);
    // Without a counter resource name the pointer stays null, and UpdateData does not create one
    // later.
    if (!IsBlank(eventData.CounterResource))
        CounterResource = std::make_shared<ResourceRuntime>(eventData.CounterResource, eventData.CounterCurrent, 0,
                                                            std::numeric_limits<int>::max(), true);
    CounterCurrent = eventData.CounterCurrent;
    CollectRewards = eventData.CollectRewards.value_or(std::vector<PowerReward>{});
    PositionRewards = eventData.PositionRewards.value_or(std::vector<PositionReward>{});
    Members = eventData.Members;
    for (const auto& child : eventData.Children) {
        auto built = std::make_shared<EventRuntime>(child);
        engine::Log::Write("Event " + Id + ": child " + built->Id + ", " + std::to_string(built->CollectRewards.size()) +
                           " score rewards, unclaimed " + (built->hasNotClaimedRewards() ? "yes" : "no"));
        Children.push_back(std::move(built));
    }
}

// Id must be set before this runs, because it is part of the timer names: id "7" gives "Event
// start 7".
void EventRuntime::TakeTimers(const EventData& eventData) {
    StartTimer = TimerRuntime::Create(eventData.RemainingTimeToStart, "Event start " + Id);
    EndTimer = TimerRuntime::Create(eventData.RemainingTimeToEnd, "Event end " + Id);
}

void EventRuntime::UpdateData(const EventData& eventData) {
    isActive = eventData.Active;
    TakeTimers(eventData);
    // Changes the amount inside the held object, so whoever shares the resource sees the new
    // score.
    if (CounterResource) CounterResource->SetAmount(eventData.CounterCurrent);
    CollectRewards = eventData.CollectRewards.value_or(std::vector<PowerReward>{});
    PositionRewards = eventData.PositionRewards.value_or(std::vector<PositionReward>{});
    CounterCurrent = eventData.CounterCurrent;
    Members = eventData.Members;
    for (const auto& child : eventData.Children) {
        auto held = std::find_if(Children.begin(), Children.end(), [&](const auto& c) { return c->Id == child.Id; });
        if (held != Children.end()) (*held)->UpdateData(child);
        else Children.push_back(std::make_shared<EventRuntime>(child));
    }
}

// A reward with AwaitId 5 and AwaitObtained false counts; one with AwaitId 0 does not. Rewards of
// the children are not looked at.
bool EventRuntime::hasNotClaimedRewards() const {
    return std::any_of(CollectRewards.begin(), CollectRewards.end(),
                       [](const PowerReward& r) { return r.AwaitId > 0 && !r.AwaitObtained; });
}

}  // namespace Kestrune
