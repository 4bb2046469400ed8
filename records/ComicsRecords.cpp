// The readers and writers of the records of ComicsRecords.h, compiled once.
#include "records/ComicsRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(ComicsText);
}  // namespace Kestrune
