#pragma once
// Wire records of using and buying items ("/api/UseItem"), shared by the item popup and the box
// and chest popups.
#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

// How an item is acted on; travels by name.
enum class UseItemTypes : int { USE = 0, BUY = 1, BUY_AND_USE = 2 };
BOOST_DESCRIBE_ENUM(UseItemTypes, USE, BUY, BUY_AND_USE)

// The request of "/api/UseItem".
struct UseItemData : SimpleData {
    int boxType = 0;  // never set by the client
    int count = 1;
    std::string itemType;  // the item's resource type, e.g. "Endurance bottle"
    UseItemTypes useType = UseItemTypes::USE;
};
KESTRUNE_RECORD(UseItemData, (SimpleData), (boxType, count, itemType, useType));

// Declared beside the exchange above; no request is sent with it.
struct UseItemRequest : SimpleData {
    std::string itemType;
};
KESTRUNE_RECORD(UseItemRequest, (SimpleData), (itemType));

// Declared beside the exchange above; no answer is read as it.
struct UseItemResponse : BaseResponse {
    std::string BannerGpn;
    std::string DescText;
    std::int64_t PlayerBlessedRemainingTime = 0;
};
KESTRUNE_RECORD(UseItemResponse, (BaseResponse), (BannerGpn, DescText, PlayerBlessedRemainingTime));
