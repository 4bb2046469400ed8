// The readers and writers of the records of SocialRecords.h, compiled once.
#include "records/SocialRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(Avatar);
KESTRUNE_RECORD_IO(GuildShort);
