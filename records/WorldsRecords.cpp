// The readers and writers of the records of WorldsRecords.h, compiled once.
#include "records/WorldsRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(SingleRegionProgressData);
KESTRUNE_RECORD_IO(FastSearchRequestData);
KESTRUNE_RECORD_IO(TripRefreshResponse);
}  // namespace Kestrune
