#pragma once
// The shop's requests and answers, and the store purchase report of "BuySomething.do".
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"
#include "records/ShopRecords.h"

struct ShowShopResponce : BaseResponse {
    std::vector<ShopLotData> Premiums;       // gems lots
    std::vector<ShopLotData> SpecialOffers;
    std::vector<ShopData> Shops;
};
KESTRUNE_RECORD(ShowShopResponce, (BaseResponse), (Premiums, SpecialOffers, Shops));

struct RefreshShopRequest : SimpleData {
    std::string shopID;
};
KESTRUNE_RECORD(RefreshShopRequest, (SimpleData), (shopID));

struct RefreshShopResponse : BaseResponse {
    std::shared_ptr<ShopData> Shop;
};
KESTRUNE_RECORD(RefreshShopResponse, (BaseResponse), (Shop));

struct BuyLotRequest : SimpleData {
    int lotID = 0;
};
KESTRUNE_RECORD(BuyLotRequest, (SimpleData), (lotID));

struct BuyLotResponse : BaseResponse {
    std::shared_ptr<ShopLot> Lot;
    std::shared_ptr<ShopData> Shop;
};
KESTRUNE_RECORD(BuyLotResponse, (BaseResponse), (Lot, Shop));

// A store receipt: as the store hands it over, and as it is sent to the game server.
struct StoreReceiptData {
    std::string Payload;
    std::string Signature;
    std::string Store;
    std::string TransactionID;
};
KESTRUNE_RECORD(StoreReceiptData, (), (Payload, Signature, Store, TransactionID));

struct BuyRequest : SimpleData {
    BuyRequest();  // playerId is the player's id when built
    int offerID = 0;
    int playerId = 0;
    std::string purchaseID;  // the store product id

    // Where the player's id comes from: installed by the player's state, which holds it.
    using PlayerIdSourceFn = int (*)();
    static PlayerIdSourceFn PlayerIdSource;
};
KESTRUNE_RECORD(BuyRequest, (SimpleData), (offerID, playerId, purchaseID));

struct BuySomethingRequest : BuyRequest {
    std::shared_ptr<StoreReceiptData> receipt;  // null for a purchase with premium currency
};
KESTRUNE_RECORD(BuySomethingRequest, (BuyRequest), (receipt));

struct BuyFacebooRequest : BuyRequest {
    std::string fbReceipt;
};
KESTRUNE_RECORD(BuyFacebooRequest, (BuyRequest), (fbReceipt));

struct FacebookReciept {
    std::int64_t app_id = 0;
    std::string developer_payload;
    std::int64_t payment_id = 0;
    std::string product_id;
    std::int64_t purchase_time = 0;
    std::string purchase_token;
    std::string signed_request;
};
KESTRUNE_RECORD(FacebookReciept, (),
                (app_id, developer_payload, payment_id, product_id, purchase_time, purchase_token, signed_request));

struct FacebookPlayerIaps {
    std::vector<FacebookReciept> data;
};
KESTRUNE_RECORD(FacebookPlayerIaps, (), (data));
