#pragma once
// The location search: the step request of "api/SearchInLocation" (the trip board and the
// location-finished popup send the same record to their endpoints, filling the location alone)
// and the step's answer.
#include <optional>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/CampaignRecords.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// A field a sender does not fill travels as 0.
struct SearchRequestData : SimpleData {
    int locationID = 0;
    int regionID = 0;
};
KESTRUNE_RECORD(SearchRequestData, (SimpleData), (locationID, regionID));

// One search step. Boss, Defender and ObtainedCards are the common members, so the common answer
// handling starts the fight and shows the found cards; ObtainedResources are the shards found.
struct SearchResponse : BaseResponse {
    std::vector<ResourceData> LocationRewards;  // thrown out of the picture
    std::optional<LocationData> Progress;       // the location after the step
    std::optional<ResourceStringData> Reward;   // carried, not read
};
KESTRUNE_RECORD(SearchResponse, (BaseResponse), (LocationRewards, Progress, Reward));

}  // namespace Kestrune
