#pragma once
// Wire records of another player's public profile ("api/ShowOtherPlayer") and of the avatar
// requests of the settings popups.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/ArmyRecords.h"
#include "records/BaseResponse.h"
#include "records/CardRecords.h"
#include "records/RequestData.h"
#include "records/ResourceRecords.h"
#include "records/SocialRecords.h"

struct OtherArmy {
    std::vector<Kestrune::BDataSquad> Squads;
};
KESTRUNE_RECORD(OtherArmy, (), (Squads));

// The server may send null for any of the stats; the profile shows a placeholder then.
struct OtherPlayer {
    std::optional<OtherArmy> Army;
    std::optional<::Avatar> Avatar;
    std::string Name;
    int PlayerId = 0;
    std::optional<IncomingStat> Level;
    std::optional<IncomingStat> Vip;
    std::optional<IncomingStat> PowerForGuilds;
    std::vector<Kestrune::ResourceData> Trophies;
    std::vector<Kestrune::UniqueCardData> Cards;
    std::optional<::GuildShort> Guild;  // absent: the guild block stays as it is
};
KESTRUNE_RECORD(OtherPlayer, (), (Army, Avatar, Name, PlayerId, Level, Vip, PowerForGuilds, Trophies, Cards, Guild));

struct OtherPlayerResponse : BaseResponse {
    std::shared_ptr<OtherPlayer> Other;  // null: nothing to show
};
KESTRUNE_RECORD(OtherPlayerResponse, (BaseResponse), (Other));

struct AllAvatarsResponse : BaseResponse {
    std::vector<Avatar> Avatars;
};
KESTRUNE_RECORD(AllAvatarsResponse, (BaseResponse), (Avatars));

struct ChangeAvatarData : SimpleData {
    Avatar avatar;
};
KESTRUNE_RECORD(ChangeAvatarData, (SimpleData), (avatar));

namespace Kestrune {

struct EnemyArmyRequestData : SimpleData {
    int arenaID = 0;
    bool arenaPast = false;
    int playerID = 0;
    std::string playerName;
};
KESTRUNE_RECORD(EnemyArmyRequestData, (SimpleData), (arenaID, arenaPast, playerID, playerName));

}  // namespace Kestrune
