// The readers and writers of the records of CardRequests.h, compiled once.
#include "records/CardRequests.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(SpendedResources);
KESTRUNE_RECORD_IO(UpgradeCardData);
KESTRUNE_RECORD_IO(UpgradeCardResponse);
KESTRUNE_RECORD_IO(MergeCardsData);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(TypeAndCount);
KESTRUNE_RECORD_IO(DisenchantData);
namespace Kestrune {
KESTRUNE_RECORD_IO(MoveToReservRequest);
KESTRUNE_RECORD_IO(MoveToReaservCardResponse);
}  // namespace Kestrune
