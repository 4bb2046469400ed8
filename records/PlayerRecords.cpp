// The readers and writers of the records of PlayerRecords.h, compiled once.
#include "records/PlayerRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(PleyerConfig);
KESTRUNE_RECORD_IO(NotificationCounter);
KESTRUNE_RECORD_IO(PlayerServerData);
