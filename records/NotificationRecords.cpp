// The readers and writers of the records of NotificationRecords.h, compiled once.
#include "records/NotificationRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune::Networking::Models {
KESTRUNE_RECORD_IO(NotificationModel);
}  // namespace Kestrune::Networking::Models
