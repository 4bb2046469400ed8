#pragma once
// Requests and answers of the worlds screens: the region reward claim, the fast search of a
// finished location and the paid refresh of a finished trip board (sent as a SearchRequestData).
#include <optional>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/CampaignRecords.h"
#include "records/RequestData.h"
#include "records/SearchRecords.h"

namespace Kestrune {

// "ObtainRegionReward.do"; answered as EmptyResponseOld.
struct SingleRegionProgressData : SimpleData {
    int regionID = 0;
};
KESTRUNE_RECORD(SingleRegionProgressData, (SimpleData), (regionID));

// "/api/SearchInLocationFast": scout a finished location `bottles` times; answered as EmptyResponse.
struct FastSearchRequestData : SimpleData {
    int bottles = 0;
    int locationID = 0;
    int regionID = 0;
};
KESTRUNE_RECORD(FastSearchRequestData, (SimpleData), (bottles, locationID, regionID));

// The answer of "/api/TripRefresh": the trip board rebuilt.
struct TripRefreshResponse : BaseResponse {
    std::optional<TripLocation> Location;
};
KESTRUNE_RECORD(TripRefreshResponse, (BaseResponse), (Location));

}  // namespace Kestrune
