// The readers and writers of the records of ArmyResponses.h, compiled once.
#include "records/ArmyResponses.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(UpdateSquadDataResponse);
}  // namespace Kestrune
