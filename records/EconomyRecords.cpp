// The readers and writers of the records of EconomyRecords.h, compiled once.
#include "records/EconomyRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(Progress);
KESTRUNE_RECORD_IO(DailyTask);
KESTRUNE_RECORD_IO(DailyBonusesResponse);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(ObtainBonusesRequest);
KESTRUNE_RECORD_IO(PutBoxInSlotRequest);
KESTRUNE_RECORD_IO(PutBoxInSlotResponse);
KESTRUNE_RECORD_IO(OpenBoxInSlotRequest);
