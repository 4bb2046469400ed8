#pragma once
// Envelope records of the static-data downloads and the card level table.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"
#include "records/CardRecords.h"

namespace Kestrune {

// "MakeBundles.do".
struct BundlesStatic {
    std::string AssetBundleLink;
    std::string StartBundleLink;
};
KESTRUNE_RECORD(BundlesStatic, (), (AssetBundleLink, StartBundleLink));

// "MakeCardTypes.do".
struct CardTypesStatic {
    std::vector<std::shared_ptr<CardType>> _cardTypes;
};
KESTRUNE_RECORD(CardTypesStatic, (), (_cardTypes));

// "MakeTeams.do".
struct TeamAbillitiesStatic {
    std::vector<std::shared_ptr<TeamAbility>> _teamAbilities;
};
KESTRUNE_RECORD(TeamAbillitiesStatic, (), (_teamAbilities));

// One row of the level table.
struct ExpToLevelData {
    int expCost = 0;
    int expToLevel = 0;  // experience from this level to the next
    float modAttack = 0;
    float modHealth = 0;
};
KESTRUNE_RECORD(ExpToLevelData, (), (expCost, expToLevel, modAttack, modHealth));

// "MakeExpLevels.do": rarity (decimal text) to level (decimal text) to row.
struct ExpToLevel {
    engine::json::OrderedMap<engine::json::OrderedMap<ExpToLevelData>> rarity;
};
KESTRUNE_RECORD(ExpToLevel, (), (rarity));

}  // namespace Kestrune
