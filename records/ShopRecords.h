#pragma once
// Wire records of the shop that the static data carries: gem packs and offers, VIP levels and
// achievements.
#include <cstdint>
#include <memory>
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
    int AdditionIntData = 0;  // not read
    int Count = 0;            // amount needed
    Kestrune::LocalizedText Description;
    std::string GraphicPartName;
    int ID = 0;
    int Level = 0;
    std::string Mark;
    Kestrune::LocalizedText Name;
    std::vector<Kestrune::ResourceStringData> Rewards;
    std::string Type;
};
KESTRUNE_RECORD(AchievementData, (),
                (AdditionIntData, Count, Description, GraphicPartName, ID, Level, Mark, Name, Rewards, Type));

namespace Kestrune {

// A VIP level of "MakeVips.do".
struct VipLevelStatic {
    int ID = 0;      // shown on the treasure slots as the level needed
    int Number = 0;  // the level, as the player's "VIP" stat reads; 0 is no VIP
    int Points = 0;  // VIP points needed
    std::string GraphicPartName;
    LocalizedText NameLoc;
    LocalizedText DescriptionLoc;
    int OpenArmy = 0;  // army slot opened (0: none)
    int OpenSlot = 0;  // treasure slot opened (0: none)
    bool OpenArenaBerserk = false;
    bool OpenLocationRaid = false;
    int BonusFatigue = 0;     // to maximum mana
    int BonusEndurance = 0;   // to maximum energy
    int BonusDisenchant = 0;  // percent of dust
    std::vector<ResourceData> Rewards;
};
KESTRUNE_RECORD(VipLevelStatic, (),
                (ID, Number, Points, GraphicPartName, NameLoc, DescriptionLoc, OpenArmy, OpenSlot, OpenArenaBerserk,
                 OpenLocationRaid, BonusFatigue, BonusEndurance, BonusDisenchant, Rewards));

}  // namespace Kestrune

// A shop as the shop answers carry it: what the player state reads so far. The shop adds the rest.
struct ShopData {
    std::string Id;  // "adShop", "arenaShop", "guildShop", "guildFee" or an event's name
};
KESTRUNE_RECORD(ShopData, (), (Id));

// A login offer as the player state carries it.
struct LoginOfferData {
    Kestrune::LocalizedText Description;
    std::string GraphicPartName;
    int Id = 0;
    Kestrune::LocalizedText Name;
    std::shared_ptr<ShopLotData> Offer;  // may be null
};
KESTRUNE_RECORD(LoginOfferData, (), (Description, GraphicPartName, Id, Name, Offer));

// A treasure (chest) slot as the player state carries it.
struct TreasureSlot {
    int Slot = 0;                    // 1-based
    std::string Box;                 // the box's item-type key; empty or blank when the slot is empty
    std::int64_t RemainingTime = 0;  // seconds until the box is ready
    int RemainingCost = 0;           // premium-currency price of opening it now
};
KESTRUNE_RECORD(TreasureSlot, (), (Slot, Box, RemainingTime, RemainingCost));
