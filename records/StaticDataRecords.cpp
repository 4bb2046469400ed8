// The readers and writers of the records of StaticDataRecords.h, compiled once.
#include "records/StaticDataRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(BundlesStatic);
KESTRUNE_RECORD_IO(CardTypesStatic);
KESTRUNE_RECORD_IO(TeamAbillitiesStatic);
KESTRUNE_RECORD_IO(ExpToLevelData);
KESTRUNE_RECORD_IO(ExpToLevel);
}  // namespace Kestrune
