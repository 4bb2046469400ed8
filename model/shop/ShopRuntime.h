#pragma once
// A resource-priced shop at run time, kept by the player under its id, and its lots. Texts are
// taken in the configuration's language when built; a later answer replaces the shop whole.
// Held by std::shared_ptr; main loop only.
#include <memory>
#include <string>
#include <vector>

#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "records/ShopRecords.h"

namespace Kestrune {

class ShopLotRuntime {
public:
    explicit ShopLotRuntime(const ShopLot& data);

    int Id = 0;
    int OrderCol = 0;
    int OriginalLotNumber = 0;
    std::string GraphicPartName;
    std::string Description;
    int CurrentCount = 0;
    int MaxCount = 0;
    std::vector<std::string> Tags;
    bool HideFromShop = false;
    bool limited = false;  // MaxCount above 0
    std::vector<std::shared_ptr<ResourceRuntime>> ContentPlain;
    std::vector<std::shared_ptr<ResourceRuntime>> ContentPossible;
    std::vector<std::shared_ptr<Price>> Prices;  // entries may be null

    // Not limited, or not bought up yet.
    bool IsOpen() const { return !limited || CurrentCount < MaxCount; }
    bool HasTag(const std::string& tag) const;
};

class ShopRuntime {
public:
    // Registers the refresh timer "Shop_" + id, replacing a running one of that id.
    explicit ShopRuntime(const ShopData& data);

    std::string Id;
    std::string ShopType;
    std::string Name;
    int MaxItemsInShop = 0;
    std::shared_ptr<TimerRuntime> RefreshTimer;
    int RefreshCost = 0;
    int RefreshMultiplicator = 0;  // never filled
    std::string Event;
    std::vector<std::shared_ptr<ShopLotRuntime>> lots;
};

}  // namespace Kestrune
