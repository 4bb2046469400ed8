#pragma once
// Wire records of the login.
#include <string>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"

// The answer of "api/Login". SessionID is a credential: never log it.
struct LoginResponse : BaseResponse {
    std::string ChatServerIP;
    std::string ChatServerPort;
    std::string PlayerLanguage;
    std::string SessionID;
    int playerId = 0;
    std::string PlayerName;
    std::string PlayerArmyIndex;
    std::string PlayerMaxArmiesCount;
    std::string PurchaseIDToBoughAdditionalArmy;
    std::string PlayerGraphicPartName;
};
KESTRUNE_RECORD(LoginResponse, (BaseResponse),
                (ChatServerIP, ChatServerPort, PlayerLanguage, SessionID, playerId, PlayerName, PlayerArmyIndex,
                 PlayerMaxArmiesCount, PurchaseIDToBoughAdditionalArmy, PlayerGraphicPartName));
