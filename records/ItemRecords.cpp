// The readers and writers of the records of ItemRecords.h, compiled once.
#include "records/ItemRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(UseItemData);
KESTRUNE_RECORD_IO(UseItemRequest);
KESTRUNE_RECORD_IO(UseItemResponse);
