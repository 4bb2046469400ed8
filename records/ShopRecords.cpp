// The readers and writers of the records of ShopRecords.h, compiled once.
#include "records/ShopRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(ShopLotData);
KESTRUNE_RECORD_IO(AchievementData);
namespace Kestrune {
KESTRUNE_RECORD_IO(VipLevelStatic);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(Price);
KESTRUNE_RECORD_IO(ShopLot);
KESTRUNE_RECORD_IO(ShopData);
KESTRUNE_RECORD_IO(LoginOfferData);
KESTRUNE_RECORD_IO(TreasureSlot);
