#pragma once
// Wire records of the shop that the static data carries: gem packs and offers, VIP levels and
// achievements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ResourceRecords.h"

// A gem pack or an offer; an offer's tiers are offers of their own.
struct ShopLotData {
    std::vector<Kestrune::ResourceData> AdditionalContent;  // offer: possible rewards
    std::string additionalGraphicPart;
    Kestrune::LocalizedText AdditionalString;   // gems lot: ribbon and discount text
    Kestrune::LocalizedText AdditionalString1;  // gems lot: amount text
    int BonusCount = 0;
    int BuyCount = 0;  // offer: purchases left
    bool BuyOnce = false;
    std::vector<Kestrune::ResourceData> Content;  // offer: fixed rewards
    int Count = 0;
    Kestrune::LocalizedText Description;
    bool ForPremium = false;  // paid with premium currency
    std::string GraphicPart;
    bool IsInfinite = false;
    Kestrune::LocalizedText Name;
    int OfferID = 0;
    bool Popular = false;
    int PriceInPremium = 0;
    int PriceInUSD = 0;
    bool Profitably = false;
    std::string PurchaseID;  // store product id; empty for offers paid with premium currency
    std::int64_t RemainingTime = 0;  // seconds
    int ShowedCardRarity = 0;
    int ShowedCardTypeID = 0;  // bonus card; 0: none
    int TagLevel = 0;
    std::vector<ShopLotData> TagList;  // the tiers
    std::string TagMark;
};
KESTRUNE_RECORD(ShopLotData, (),
                (AdditionalContent, additionalGraphicPart, AdditionalString, AdditionalString1, BonusCount, BuyCount,
                 BuyOnce, Content, Count, Description, ForPremium, GraphicPart, IsInfinite, Name, OfferID, Popular,
                 PriceInPremium, PriceInUSD, Profitably, PurchaseID, RemainingTime, ShowedCardRarity,
                 ShowedCardTypeID, TagLevel, TagList, TagMark));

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

// A price of a resource-priced lot.
struct Price {
    std::string ResourceType;  // the resource key, "Premium money", "Money", ...
    int Current = 0;           // 0 or less: free
    int Old = 0;               // the crossed-out former price; shown when above 0 and not Current
};
KESTRUNE_RECORD(Price, (), (ResourceType, Current, Old));

// A lot bought with in-game resources.
struct ShopLot {
    int Id = 0;
    int OrderCol = 0;
    int LotNumber = 0;
    std::string GraphicPartName;
    Kestrune::LocalizedText DescriptionLoc;
    int CurrentCount = 0;  // bought so far
    int MaxCount = 0;      // 0 or less: unlimited
    bool HideFromShop = false;
    std::vector<Kestrune::ResourceData> ContentPlain;
    std::vector<Kestrune::ResourceData> ContentPossible;
    std::vector<std::shared_ptr<Price>> Prices;  // entries may be null
    std::vector<std::string> Tags;               // "forAds": paid by watching a rewarded video
};
KESTRUNE_RECORD(ShopLot, (),
                (Id, OrderCol, LotNumber, GraphicPartName, DescriptionLoc, CurrentCount, MaxCount, HideFromShop,
                 ContentPlain, ContentPossible, Prices, Tags));

// A shop as the shop answers carry it.
struct ShopData {
    std::string Id;  // "adShop", "arenaShop", "guildShop", "guildFee" or an event's name
    std::string ShopType;  // "public": a tab of its own in the city shop
    int MaxItemsInShop = 0;
    Kestrune::LocalizedText Name;
    int RefreshTime = 0;  // seconds until the server renews the lots
    int RefreshCost = 0;  // premium-currency price of an early renewal
    int RefreshMultiplicator = 0;
    std::string Event;
    std::vector<ShopLot> Lots;
};
KESTRUNE_RECORD(ShopData, (),
                (Id, ShopType, MaxItemsInShop, Name, RefreshTime, RefreshCost, RefreshMultiplicator, Event, Lots));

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
