// The readers and writers of the records of LegacyRecords.h, compiled once.
#include "records/LegacyRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(DemoSquad);
KESTRUNE_RECORD_IO(DemoArmy);
KESTRUNE_RECORD_IO(Pack);
}  // namespace Kestrune
