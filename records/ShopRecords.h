#pragma once
// Wire records of the shop that the static data carries: gem packs and offers, VIP levels and
// achievements. Members beyond these are read by the shop when it lands.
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
    int BuyCount = 0;         // offer: purchases left
    bool IsInfinite = false;  // offer: never runs out
};
KESTRUNE_RECORD(ShopLotData, (), (Name, OfferID, PurchaseID, BuyCount, IsInfinite));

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
    bool OpenLocationRaid = false;  // the fast search of finished locations
};
KESTRUNE_RECORD(VipLevelStatic, (), (Number, OpenArenaBerserk, OpenLocationRaid));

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
