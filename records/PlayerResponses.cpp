// The readers and writers of the records of PlayerResponses.h, compiled once.
#include "records/PlayerResponses.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(PlayerStatusResponse);
KESTRUNE_RECORD_IO(UpdatePlayerDataResponse);
