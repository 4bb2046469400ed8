#pragma once
// Wire records of campaign regions, as far as the client core passes them on. Members are read by
// the campaign when it lands.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

struct RegionData {};
KESTRUNE_RECORD(RegionData, (), ());

// The answer of "/api/ShowRegions". Carries Success itself until the common answer root exists.
struct ShowRegionsResponse {
    std::string Success;  // "true" or "false"
    std::optional<std::vector<RegionData>> Regions;
};
KESTRUNE_RECORD(ShowRegionsResponse, (), (Success, Regions));
