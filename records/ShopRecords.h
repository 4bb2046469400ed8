#pragma once
// Wire records of the shop that the static data carries: gem packs and offers, VIP levels and
// achievements. Members beyond these are read by the shop when it lands.
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ResourceRecords.h"

// A gem pack or an offer.
struct ShopLotData {
    Kestrune::LocalizedText Name;
    int OfferID = 0;
    std::string PurchaseID;  // store product id; empty for offers paid with premium currency
};
KESTRUNE_RECORD(ShopLotData, (), (Name, OfferID, PurchaseID));

// A static achievement of "MakeAchievements.do".
struct AchievementData {
    int ID = 0;
};
KESTRUNE_RECORD(AchievementData, (), (ID));

namespace Kestrune {

// A VIP level of "MakeVips.do".
struct VipLevelStatic {
    int Number = 0;  // the level, as the player's "VIP" stat reads
    bool OpenArenaBerserk = false;
};
KESTRUNE_RECORD(VipLevelStatic, (), (Number, OpenArenaBerserk));

}  // namespace Kestrune
