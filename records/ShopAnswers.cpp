// The readers and writers of the records of ShopAnswers.h, compiled once.
#include "records/ShopAnswers.h"

#include "engine/json/RecordIo.h"

// Null until the player's state installs a function.
BuyRequest::PlayerIdSourceFn BuyRequest::PlayerIdSource = nullptr;

// The source is asked again for each request built, derived ones such as BuySomethingRequest
// included; with none installed, playerId keeps its initial 0.
BuyRequest::BuyRequest() {
    if (PlayerIdSource != nullptr) playerId = PlayerIdSource();
}

KESTRUNE_RECORD_IO(ShowShopResponce);
KESTRUNE_RECORD_IO(RefreshShopRequest);
KESTRUNE_RECORD_IO(RefreshShopResponse);
KESTRUNE_RECORD_IO(BuyLotRequest);
KESTRUNE_RECORD_IO(BuyLotResponse);
KESTRUNE_RECORD_IO(StoreReceiptData);
KESTRUNE_RECORD_IO(BuyRequest);
KESTRUNE_RECORD_IO(BuySomethingRequest);
KESTRUNE_RECORD_IO(BuyFacebooRequest);
KESTRUNE_RECORD_IO(FacebookReciept);
KESTRUNE_RECORD_IO(FacebookPlayerIaps);
