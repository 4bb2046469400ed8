#pragma once
// Wire records of campaign regions, as far as the client core passes them on. Members are read by
// the campaign when it lands.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// A location of a region: what the player state reads so far.
struct LocationData {
    int ID = 0;
    bool Available = false;
};
KESTRUNE_RECORD(LocationData, (), (ID, Available));

// A campaign region: what the player state reads so far.
struct RegionData {
    int ID = 0;
    bool Available = false;
    std::vector<LocationData> Locations;
};
KESTRUNE_RECORD(RegionData, (), (ID, Available, Locations));

// The answer of "/api/ShowRegions". Carries Success itself until the common answer root exists.
struct ShowRegionsResponse {
    std::string Success;  // "true" or "false"
    std::optional<std::vector<RegionData>> Regions;
};
KESTRUNE_RECORD(ShowRegionsResponse, (), (Success, Regions));
