// The readers and writers of the records of ProfileRecords.h, compiled once.
#include "records/ProfileRecords.h"

#include "engine/json/RecordIo.h"

KESTRUNE_RECORD_IO(OtherArmy);
KESTRUNE_RECORD_IO(OtherPlayer);
KESTRUNE_RECORD_IO(OtherPlayerResponse);
KESTRUNE_RECORD_IO(AllAvatarsResponse);
KESTRUNE_RECORD_IO(ChangeAvatarData);
namespace Kestrune {
KESTRUNE_RECORD_IO(EnemyArmyRequestData);
}  // namespace Kestrune
