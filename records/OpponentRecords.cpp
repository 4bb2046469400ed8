// The readers and writers of the records of OpponentRecords.h, compiled once.
#include "records/OpponentRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(OpponentData);
KESTRUNE_RECORD_IO(BossData);
KESTRUNE_RECORD_IO(Defender);
}  // namespace Kestrune
