// The readers and writers of the records of ArmyRecords.h, compiled once.
#include "records/ArmyRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(SquadData);
KESTRUNE_RECORD_IO(ArmyData);
KESTRUNE_RECORD_IO(BDataSquad);
KESTRUNE_RECORD_IO(BattleEffect);
KESTRUNE_RECORD_IO(UpdateSquadDataRequest);
KESTRUNE_RECORD_IO(SwapSquadData);
}  // namespace Kestrune
