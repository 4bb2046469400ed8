// The readers and writers of the records of BattleRecords.h, compiled once.
#include "records/BattleRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(BattleRequest);
KESTRUNE_RECORD_IO(ArenaBattleRequest);
KESTRUNE_RECORD_IO(BattleReplayRequest);
KESTRUNE_RECORD_IO(BDataSquadState);
KESTRUNE_RECORD_IO(BDataTarget);
KESTRUNE_RECORD_IO(BDataAbilityEffect);
KESTRUNE_RECORD_IO(BDataAction);
KESTRUNE_RECORD_IO(BdataTurn);
KESTRUNE_RECORD_IO(DDataBattle);
KESTRUNE_RECORD_IO(BDataArmies);
KESTRUNE_RECORD_IO(BDataCard);
KESTRUNE_RECORD_IO(BattleData);
KESTRUNE_RECORD_IO(BattleReplayResponse);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(BatlleBossResponse);
KESTRUNE_RECORD_IO(BatlleDefenderResponse);
