#pragma once
// Wire records of game events. Members beyond these are read by the events screens when they land.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace Kestrune {

struct EventData {
    std::string Id;
};
KESTRUNE_RECORD(EventData, (), (Id));

// The answer of "/api/ShowEvents". Carries Success itself until the common answer root exists.
struct ShowEventsResponse {
    std::string Success;  // "true" or "false"
    std::optional<std::vector<EventData>> Events;
};
KESTRUNE_RECORD(ShowEventsResponse, (), (Success, Events));

}  // namespace Kestrune
