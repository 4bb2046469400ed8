// The readers and writers of the records of GuildRecords.h, compiled once.
#include "records/GuildRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(GuildMemberString);
KESTRUNE_RECORD_IO(GuildString);
KESTRUNE_RECORD_IO(ShowGuildResponse);
KESTRUNE_RECORD_IO(ShowGuildsResponse);
KESTRUNE_RECORD_IO(GuildRequest);
KESTRUNE_RECORD_IO(GuildMemberRequest);
KESTRUNE_RECORD_IO(NewGuildRequest);
}  // namespace Kestrune
