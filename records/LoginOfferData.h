#pragma once
// A login offer as the player state carries it.
#include <memory>
#include <string>

#include "engine/json/Record.h"
#include "records/ResourceRecords.h"
#include "records/ShopRecords.h"

struct LoginOfferData {
    Kestrune::LocalizedText Description;
    std::string GraphicPartName;
    int Id = 0;
    Kestrune::LocalizedText Name;
    std::shared_ptr<ShopLotData> Offer;  // may be null
};
KESTRUNE_RECORD(LoginOfferData, (), (Description, GraphicPartName, Id, Name, Offer));
