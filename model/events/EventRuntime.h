#pragma once
// A game event at run time, kept in the player's InGameEvents and never removed; it owns its
// children, its two countdowns and its score resource. Texts are resolved once, in the language
// configured when it is built. Held by std::shared_ptr; main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/EventRecords.h"

namespace Kestrune {

class ResourceRuntime;
class TimerRuntime;

class EventRuntime {
public:
    // Builds the event and its children. The timers are "Event start " and "Event end " followed
    // by the id; a timer of that id registered before is replaced and its listeners kept.
    explicit EventRuntime(const EventData& eventData);

    // Merges a newer record of the same event: state, timers, score and lists; children by id
    // (new ones appended, missing ones kept). Texts, type, reference and art keep their first values.
    void UpdateData(const EventData& eventData);

    // Some score reward waits to be claimed.
    bool hasNotClaimedRewards() const;

    bool isActive = false;
    std::string Id;
    std::string Type;
    std::string TypeRef;
    std::string GraphicPartName;
    std::string Name;
    std::string Description;
    std::shared_ptr<TimerRuntime> StartTimer;
    std::shared_ptr<TimerRuntime> EndTimer;
    std::shared_ptr<ResourceRuntime> CounterResource;  // null: no score
    int CounterCurrent = 0;
    std::vector<PowerReward> CollectRewards;
    std::vector<PositionReward> PositionRewards;
    std::vector<std::shared_ptr<EventRuntime>> Children;
    std::optional<std::vector<LeadBordMember>> Members;

private:
    void TakeTimers(const EventData& eventData);
};

}  // namespace Kestrune
