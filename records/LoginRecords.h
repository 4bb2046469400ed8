#pragma once
// Wire records of the pre-login and the login, the social profile and the rename request.
//
// The constructors that fill device, configuration and saved-login values are defined with the
// login handler (core/LoginData.cpp) and need a current Application; the default constructors of
// the answers and of FacebookMailGetter need nothing.
//
// passHash, SessionID and the saved hash are credentials: never log them or a whole record.
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

// How the player logs in. Travels and is stored by name.
enum class LoginType : int { FAST = 0, FULL = 1 };
BOOST_DESCRIBE_ENUM(LoginType, FAST, FULL)

// What the sign-up popup links.
enum class SignUpVariants : int {
    NewPlayer_to_NewAccount = 0,
    LinkPlayer_to_NotExist_Account = 1,
    LinkPlyer_to_ExistAccount = 2,
};
BOOST_DESCRIBE_ENUM(SignUpVariants, NewPlayer_to_NewAccount, LinkPlayer_to_NotExist_Account, LinkPlyer_to_ExistAccount)

namespace Kestrune {

// The login error codes, read from the answer's error.error by name.
enum class LoginErrors : int {
    PLAYER_ALREADY_LINKED_BY_DEVICE = 0,
    EXIST_PLAYER_NAME = 1,
    PLAYER_ALREADY_LINKED_BY_ACCOUNT = 2,
    EXIST_PAIR_ACCOUNT_PASS = 3,
    NOT_EXIST_ACCOUNT = 4,
    NOT_VALID_PAIR_ACCOUNT_PASS = 5,
    NOT_EXIST_PLAYER_BY_DEVICE = 6,
    ACCOUNT_IS_FULL = 7,
    CAN_NOT_FIND_PLAYER = 8,
    NOT_ENOUGH_PARAMS = 9,
    NOT_ENOUGH_VERSION = 10,
    SESSION_EXPIRED = 11,
};
BOOST_DESCRIBE_ENUM(LoginErrors, PLAYER_ALREADY_LINKED_BY_DEVICE, EXIST_PLAYER_NAME, PLAYER_ALREADY_LINKED_BY_ACCOUNT,
                    EXIST_PAIR_ACCOUNT_PASS, NOT_EXIST_ACCOUNT, NOT_VALID_PAIR_ACCOUNT_PASS,
                    NOT_EXIST_PLAYER_BY_DEVICE, ACCOUNT_IS_FULL, CAN_NOT_FIND_PLAYER, NOT_ENOUGH_PARAMS,
                    NOT_ENOUGH_VERSION, SESSION_EXPIRED)

}  // namespace Kestrune

// The request of "api/PreLogin" and the root of the login record. It carries no session id.
struct PreLoginData : RequestData {
    PreLoginData();  // deviceID = the device's unique identifier (when an Application runs)
    std::string deviceID;  // identifies the device login: never logged
};
KESTRUNE_RECORD(PreLoginData, (RequestData), (deviceID));

// The answer of "api/PreLogin": no common root, so it gets no common handling.
struct PreLoginResponce {
    bool HasAccount = false;    // the device is linked to an e-mail account
    bool HasCharacter = false;  // the device has a player
    std::string Localization;   // the language the server keeps for the device; may be empty
};
KESTRUNE_RECORD(PreLoginResponce, (), (HasAccount, HasCharacter, Localization));

// The request of "api/Login".
struct LoginData : PreLoginData {
    LoginData() = default;  // device id only; for readers
    // FULL with a password: passHash = MD5 of the ISO-8859-1 bytes of password + login salt, as 32
    // lowercase hex digits (a character outside ISO-8859-1 counts as '?'). FAST: no e-mail and no
    // hash, whatever is passed. The rest comes from the device, the configuration and the settings.
    LoginData(std::optional<std::string> email, std::optional<std::string> password, LoginType type);

    std::optional<std::string> passHash;  // null for FAST
    std::optional<std::string> email;     // null for FAST
    std::string package;                  // the application's identifier
    std::string version;                  // the application's version
    std::string Localization;
    std::optional<std::string> PlayerName;  // a new player's chosen name; null otherwise
    int PlayerWay = 0;
    bool newAccount = false;
    bool newPlayer = false;
    LoginType Type = LoginType::FAST;
    std::string timeZone;
    std::string os = "Android";
    std::string logsalt;
    std::string isServerChange = "false";
};
KESTRUNE_RECORD(LoginData, (PreLoginData),
                (passHash, email, package, version, Localization, PlayerName, PlayerWay, newAccount, newPlayer, Type,
                 timeZone, os, logsalt, isServerChange));

// The record of a saved e-mail login; travels with its own "$type", so the server sees playerId.
struct LoginDataFromLocalSave : LoginData {
    LoginDataFromLocalSave() = default;
    // LoginData(email, password, type); playerId = the preference "playerId" when above 0, else the
    // player's id; FULL sends the stored "passHash" unchanged (never hashed again).
    LoginDataFromLocalSave(std::optional<std::string> email, std::optional<std::string> password, LoginType type);

    int playerId = 0;
};
KESTRUNE_RECORD(LoginDataFromLocalSave, (LoginData), (playerId));

// The answer of "api/Login". SessionID is a credential: never log it.
struct LoginResponse : BaseResponse {
    std::string ChatServerIP;
    std::string ChatServerPort;
    std::string PlayerLanguage;
    std::string SessionID;
    int playerId = 0;
    std::optional<std::string> PlayerName;  // null: the social login falls back to the player's name
    std::string PlayerArmyIndex;
    std::string PlayerMaxArmiesCount;
    std::string PurchaseIDToBoughAdditionalArmy;
    std::string PlayerGraphicPartName;
};
KESTRUNE_RECORD(LoginResponse, (BaseResponse),
                (ChatServerIP, ChatServerPort, PlayerLanguage, SessionID, playerId, PlayerName, PlayerArmyIndex,
                 PlayerMaxArmiesCount, PurchaseIDToBoughAdditionalArmy, PlayerGraphicPartName));

// The two fields read from the social network's profile answer. The profile is never logged.
struct FacebookMailGetter {
    std::string email;
    std::string id;
};
KESTRUNE_RECORD(FacebookMailGetter, (), (email, id));

// The request of "/api/ChangePlayerName".
struct ChangeNameData : SimpleData {
    std::string name;
};
KESTRUNE_RECORD(ChangeNameData, (SimpleData), (name));
