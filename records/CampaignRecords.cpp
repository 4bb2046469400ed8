// The readers and writers of the records of CampaignRecords.h, compiled once.
#include "records/CampaignRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(RegionCard);
KESTRUNE_RECORD_IO(TripDefender);
KESTRUNE_RECORD_IO(BoxData);
KESTRUNE_RECORD_IO(PortalData);
KESTRUNE_RECORD_IO(TripCell);
KESTRUNE_RECORD_IO(LocationData);
KESTRUNE_RECORD_IO(TripLocation);
KESTRUNE_RECORD_IO(RegionBase);
KESTRUNE_RECORD_IO(RegionData);
KESTRUNE_RECORD_IO(TripRegionData);
KESTRUNE_RECORD_IO(ShowRegionsResponse);
KESTRUNE_RECORD_IO(ShowTripRestonse);
KESTRUNE_RECORD_IO(ActivityNotification);
}  // namespace Kestrune
