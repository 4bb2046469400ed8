#pragma once
// The trip board's roll and portal answer, and the older journey ship list's requests and answers.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/CampaignRecords.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

// The answer of "/api/TripRoll" and "/api/TripApplyPortal": where the hero ends.
struct TripRollResponse : BaseResponse {
    std::optional<TripCell> Cell;
    std::vector<ResourceData> RollRewards;
    int PlayerSteps = 0;
    int Roll = 0;  // pips to show; 0: no throw
};
KESTRUNE_RECORD(TripRollResponse, (BaseResponse), (Cell, RollRewards, PlayerSteps, Roll));

}  // namespace Kestrune

// The ship list ("EnterJourney.do", "RefreshJourney.do"): every scalar travels as a string, and
// the records' wire names join the popup class and the record with "+".

struct PopupShip_GetAvaliableShipsRequest : SimpleData {};
KESTRUNE_NAMED_RECORD(PopupShip_GetAvaliableShipsRequest, "PopupShip+GetAvaliableShipsRequest", (SimpleData), ());

struct ShipBonusUnits {
    std::string CardType;
    std::string CardTypeID;
    std::string Count;
    std::string Name;
    std::string Type;
    std::string graphicPartName;
    std::string rarity;
};
KESTRUNE_NAMED_RECORD(ShipBonusUnits, "GetAvaliableShipsResponse+Region+BonusUnits", (),
                     (CardType, CardTypeID, Count, Name, Type, graphicPartName, rarity));

// One ship (unrelated to the campaign region).
struct ShipRegion {
    std::optional<ShipBonusUnits> BonusUnit;
    std::string Title;
    std::string Id;
    std::string Availability;
    std::string Boss;
    std::string BossGraphicPartName;
    std::string Description;
    std::string FinalCardGraphicPartName;
    std::string FinalCardName;
    std::string FinalCardRarity;
    std::string FinalCardTypeId;
    std::string IconImage;
    std::string InfoDescription;
    std::string JoinCost;
};
KESTRUNE_NAMED_RECORD(ShipRegion, "GetAvaliableShipsResponse+Region", (),
                     (BonusUnit, Title, Id, Availability, Boss, BossGraphicPartName, Description,
                      FinalCardGraphicPartName, FinalCardName, FinalCardRarity, FinalCardTypeId, IconImage,
                      InfoDescription, JoinCost));

struct PopupShip_GetAvaliableShipsResponse : BaseResponseOld {
    std::vector<ShipRegion> Regions;
    std::string RefreshTime;  // seconds to the next free refresh
    std::string RefreshCost;  // 0 or less: free
    std::string State;
};
KESTRUNE_NAMED_RECORD(PopupShip_GetAvaliableShipsResponse, "PopupShip+GetAvaliableShipsResponse",
                     (BaseResponseOld), (Regions, RefreshTime, RefreshCost, State));

struct ShipUpdateListPopup_GetAvaliableShipsRequest : SimpleData {};
KESTRUNE_NAMED_RECORD(ShipUpdateListPopup_GetAvaliableShipsRequest, "ShipUpdateListPopup+GetAvaliableShipsRequest",
                     (SimpleData), ());

// Success and ErrorCode are read from the base's members of the same names.
struct ShipUpdateListPopup_GetAvaliableShipsResponse : BaseResponseOld {
    std::string RefreshTime;
};
KESTRUNE_NAMED_RECORD(ShipUpdateListPopup_GetAvaliableShipsResponse, "ShipUpdateListPopup+GetAvaliableShipsResponse",
                     (BaseResponseOld), (RefreshTime));
