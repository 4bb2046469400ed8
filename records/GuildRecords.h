#pragma once
// Wire records of the guild endpoints ("ShowGuildData.do", "/ShowGuilds.do", "JoinToGuild.do",
// "LeaveGuild.do", "/CreateNewGuild.do", "/ChangeGuildAdmissionPolicy.do"). The older answers carry
// every value as a string: numbers in decimal, booleans as "true"/"false" in any letter case. A
// member that may be absent is optional, since absent and empty mean different things to the
// conversions (model/social/Guild.h).
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

namespace Kestrune {

enum class GuildRank : int { GUILD_MASTER = 0, GENERAL = 1, COLONEL = 2, OFFICER = 3, SOLDIER = 4 };
BOOST_DESCRIBE_ENUM(GuildRank, GUILD_MASTER, GENERAL, COLONEL, OFFICER, SOLDIER)

// One member or applicant of a guild.
struct GuildMemberString {
    std::optional<std::string> CanBeKicked;
    std::optional<std::string> CanBeAcceptedOrRejected;
    std::optional<std::string> LastEneringTimeElapsed;  // seconds, 64-bit
    std::optional<std::string> MemberGraphicPartName;
    std::optional<std::string> MemberLevel;
    std::optional<std::string> MemberName;
    std::optional<std::string> MemberRank;    // display text
    std::optional<std::string> MemberRankID;  // a GuildRank name or number
    std::optional<std::string> PlayerID;
    std::optional<std::string> PowerForGuilds;
};
KESTRUNE_RECORD(GuildMemberString, (),
                (CanBeKicked, CanBeAcceptedOrRejected, LastEneringTimeElapsed, MemberGraphicPartName, MemberLevel,
                 MemberName, MemberRank, MemberRankID, PlayerID, PowerForGuilds));

// One guild.
struct GuildString {
    std::optional<std::string> Advertisement;
    std::optional<std::string> Experience;
    std::optional<std::string> ExpToLevel;
    std::optional<std::string> GuildAlreadyApplicant;
    std::optional<std::string> GuildDissolution;  // not used
    std::optional<std::string> GuildFreeJoin;
    std::optional<std::string> GuildGraphicPartName;
    std::optional<std::string> GuildHaveInvitation;
    std::optional<std::string> GuildID;
    std::optional<std::string> GuildMasterID;  // not used
    std::optional<std::string> GuildMasterName;
    std::optional<std::string> GuildMaxSize;
    std::optional<std::string> GuildName;
    std::optional<std::string> GuildOnlyInvites;
    std::optional<std::string> GuildPower;
    std::optional<std::string> GuildRate;
    std::optional<std::string> GuildSize;
    std::optional<std::string> GuildLevel;
    std::vector<GuildMemberString> Members;
    std::vector<GuildMemberString> Applicants;
};
KESTRUNE_RECORD(GuildString, (),
                (Advertisement, Experience, ExpToLevel, GuildAlreadyApplicant, GuildDissolution, GuildFreeJoin,
                 GuildGraphicPartName, GuildHaveInvitation, GuildID, GuildMasterID, GuildMasterName, GuildMaxSize,
                 GuildName, GuildOnlyInvites, GuildPower, GuildRate, GuildSize, GuildLevel, Members, Applicants));

// "ShowGuildData.do", "/CreateNewGuild.do", "/ChangeGuildAdmissionPolicy.do".
struct ShowGuildResponse : BaseResponseOld {
    std::optional<GuildString> Guild;  // absent: nothing to show
};
KESTRUNE_RECORD(ShowGuildResponse, (BaseResponseOld), (Guild));

// "/ShowGuilds.do".
struct ShowGuildsResponse : BaseResponseOld {
    std::string CreatingNewGuildCost;  // not used
    std::optional<std::vector<GuildString>> Guilds;  // absent: nothing to list
};
KESTRUNE_RECORD(ShowGuildsResponse, (BaseResponseOld), (CreatingNewGuildCost, Guilds));

struct GuildRequest : SimpleData {
    int guildID = 0;
};
KESTRUNE_RECORD(GuildRequest, (SimpleData), (guildID));

// The guild actions on one member or applicant ("KickGuildMember.do", "AcceptApplication.do",
// "CancelApplication.do", "LeaveGuild.do").
struct GuildMemberRequest : SimpleData {
    int memberID = 0;
};
KESTRUNE_RECORD(GuildMemberRequest, (SimpleData), (memberID));

// A new guild and its admission policy; both creation requests send the same record.
struct NewGuildRequest : GuildRequest {
    bool freeJoin = false;
    std::string graphicPartName;
    std::string newName;
    bool onlyInvites = false;
};
KESTRUNE_RECORD(NewGuildRequest, (GuildRequest), (freeJoin, graphicPartName, newName, onlyInvites));

}  // namespace Kestrune
