// The readers and writers of the records of SummonRecords.h, compiled once.
#include "records/SummonRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(SummonData);
KESTRUNE_RECORD_IO(SummonTypes);
KESTRUNE_RECORD_IO(SummonRequest);
KESTRUNE_RECORD_IO(SummonedCard);
KESTRUNE_RECORD_IO(SummonResponse);
}  // namespace Kestrune
