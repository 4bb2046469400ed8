#pragma once
// A campaign region at run time: what the player state reads of it (its id, whether it is open and
// its locations, listed by ascending id). The campaign adds the rest. Held by std::shared_ptr.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/campaign/Location.h"
#include "records/CampaignRecords.h"

class Region {
public:
    explicit Region(const RegionData& data) : Available(data.Available), ID(data.ID) {
        for (const auto& location : data.Locations) Locations.push_back(std::make_shared<Location>(location));
        std::stable_sort(Locations.begin(), Locations.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    }

    bool Available = false;
    int ID = 0;
    std::vector<std::shared_ptr<Location>> Locations;
};
