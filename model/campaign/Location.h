#pragma once
// A location of a campaign region at run time: what the player state reads of it. The campaign
// adds the rest.
#include "records/CampaignRecords.h"

class Location {
public:
    explicit Location(const LocationData& data) : Available(data.Available), ID(data.ID) {}

    bool Available = false;
    int ID = 0;
};
