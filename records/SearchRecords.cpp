// The readers and writers of the records of SearchRecords.h, compiled once.
#include "records/SearchRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(SearchRequestData);
KESTRUNE_RECORD_IO(SearchResponse);
}  // namespace Kestrune
