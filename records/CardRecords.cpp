// The readers and writers of the records of CardRecords.h, compiled once.
#include "records/CardRecords.h"

#include "engine/json/RecordIo.h"

namespace Kestrune {
KESTRUNE_RECORD_IO(AbilityEffect);
KESTRUNE_RECORD_IO(CardAbility);
KESTRUNE_RECORD_IO(Evolution);
KESTRUNE_RECORD_IO(CardType);
KESTRUNE_RECORD_IO(UniqueCardData);
KESTRUNE_RECORD_IO(StashCardString);
KESTRUNE_RECORD_IO(Ability);
KESTRUNE_RECORD_IO(TeamAbility);
}  // namespace Kestrune
KESTRUNE_RECORD_IO(StashCard);
