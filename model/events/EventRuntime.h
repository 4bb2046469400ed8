#pragma once
// A game event at run time. Holds the id that the player's event list matches records by; the
// events subsystem fills in the rest.
#include <string>

#include "engine/log/Log.h"
#include "records/EventRecords.h"

namespace Kestrune {

class EventRuntime {
public:
    explicit EventRuntime(const EventData& data) : Id(data.Id) {}

    void UpdateData(const EventData& data) {
        engine::Log::Write("EventRuntime " + Id + ": would refresh from its record " + data.Id);
    }

    std::string Id;
};

}  // namespace Kestrune
