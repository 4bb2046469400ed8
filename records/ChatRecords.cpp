// The readers and writers of the records of ChatRecords.h, compiled once.
#include "records/ChatRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(ChatData);
KESTRUNE_RECORD_IO(ChatLoginData);
KESTRUNE_RECORD_IO(ChatShowSingleChannnelHistory);
KESTRUNE_RECORD_IO(ChatMessage);
KESTRUNE_RECORD_IO(ChatResponce);
KESTRUNE_RECORD_IO(ChatChannel);
}  // namespace Kestrune
