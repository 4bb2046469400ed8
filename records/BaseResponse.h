#pragma once
// The roots of the game server's answers and the records they carry. Every scalar of the older
// records is a string (decimal numbers, "true"/"false"). The roots are polymorphic so that an answer
// read as a root can be asked for its real class.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/OpponentRecords.h"
#include "records/PlayerRecords.h"
#include "records/ResourceRecords.h"

// The second form of an error.
struct ResponseError {
    std::string error;
};
KESTRUNE_RECORD(ResponseError, (), (error));

struct LevelUpData {
    std::vector<Kestrune::ResourceData> Rewards;
};
KESTRUNE_RECORD(LevelUpData, (), (Rewards));

// A server dialog message of the newer form.
struct DialogMessage {
    std::string Image;               // speaker picture name, "noimage" for none
    Kestrune::LocalizedText Name;    // by language code
    std::vector<Kestrune::ResourceData> Rewards;
    Kestrune::LocalizedText Text;    // by language code
};
KESTRUNE_RECORD(DialogMessage, (), (Image, Name, Rewards, Text));

// A server dialog message of the older form.
struct Message {
    std::string Image;
    std::string Name;
    std::vector<Kestrune::ResourceStringData> Reward;
    std::string Text;
};
KESTRUNE_RECORD(Message, (), (Image, Name, Reward, Text));

// The root of the answers that get the newer common handling.
struct BaseResponse {
    virtual ~BaseResponse() = default;

    std::string Action;                    // an action the client should offer
    std::optional<Kestrune::BossData> Boss;      // a boss to fight at once
    std::optional<Kestrune::Defender> Defender;  // a location defender to fight at once
    std::vector<DialogMessage> DialogMessages;
    std::optional<ResponseError> error;    // absent: no error of this form
    std::string Error;
    std::string ErrorCode;                 // "SESSION_EXPIRED", "ARENA_NOT_ACCESS", ...
    std::optional<LevelUpData> LevelUp;    // present when the player reached a new level
    std::optional<LevelUpData> VipUp;      // present when the player reached a new VIP level
    std::vector<Kestrune::ResourceData> ObtainedCards;
    std::vector<Kestrune::ResourceData> ObtainedResources;
    std::shared_ptr<PlayerServerData> Player;  // the player's state; null: no refresh
    std::string Success;                   // "true" or "false" as text; anything else ends the answer
};
KESTRUNE_RECORD(BaseResponse, (),
                (Action, Boss, Defender, DialogMessages, error, Error, ErrorCode, LevelUp, VipUp, ObtainedCards,
                 ObtainedResources, Player, Success));

// The root of most answers of the ".do" endpoints: the player's counters as decimal strings. An
// absent counter (or null) is empty and is skipped by the handling.
struct BaseResponseOld : BaseResponse {
    std::optional<std::string> AchievementsCounter;  // carried, not read
    std::optional<std::string> AvaliableUpgradePoints;
    std::vector<Kestrune::ResourceStringData> LevelupRewards;
    std::optional<std::string> MailCounter;  // carried, not read
    std::vector<Message> Messages;
    std::optional<std::string> Now;  // carried, not read
    std::vector<Kestrune::ResourceStringData> ObtainedRewards;
    std::optional<std::string> PlayerBaseRecruitmentSign;
    std::optional<std::string> PlayerEndurance;
    std::optional<std::string> PlayerEnduranceRecoveryTime;  // carried, not read
    std::optional<std::string> PlayerExperience;
    std::optional<std::string> PlayerExpToLevel;
    std::optional<std::string> PlayerFatigue;
    std::optional<std::string> PlayerFatigueRecoveryTime;  // carried, not read
    std::optional<std::string> PlayerGold;
    std::optional<std::string> PlayerLevel;
    std::optional<std::string> PlayerMaxEndurance;
    std::optional<std::string> PlayerMaxFatigue;
    std::optional<std::string> PlayerPremiumMoney;
    std::optional<std::string> PlayerSpecialRecruitmentSign;
    std::optional<std::string> PlayerTickets;
};
KESTRUNE_RECORD(BaseResponseOld, (BaseResponse),
                (AchievementsCounter, AvaliableUpgradePoints, LevelupRewards, MailCounter, Messages, Now,
                 ObtainedRewards, PlayerBaseRecruitmentSign, PlayerEndurance, PlayerEnduranceRecoveryTime,
                 PlayerExperience, PlayerExpToLevel, PlayerFatigue, PlayerFatigueRecoveryTime, PlayerGold, PlayerLevel,
                 PlayerMaxEndurance, PlayerMaxFatigue, PlayerPremiumMoney, PlayerSpecialRecruitmentSign,
                 PlayerTickets));

// Answers that need only the common fields.
struct EmptyResponse : BaseResponse {};
KESTRUNE_RECORD(EmptyResponse, (BaseResponse), ());

struct EmptyResponseOld : BaseResponseOld {};
KESTRUNE_RECORD(EmptyResponseOld, (BaseResponseOld), ());
