/*
 * Builds a guild member or applicant from its text record. Only the id and level can make the
 * conversion fail; an unreadable rank, flag, time or power gets a default instead, so it does not
 * cost the caller the whole guild.
 */
#include "model/social/GuildMember.h"

#include <climits>

#include "model/social/GuildValues.h"

namespace Kestrune {

GuildRank GuildMember::ReadRank(const std::optional<std::string>& text) {
    static constexpr std::pair<const char*, GuildRank> kNames[] = {
        {"GUILD_MASTER", GuildRank::GUILD_MASTER}, {"GENERAL", GuildRank::GENERAL}, {"COLONEL", GuildRank::COLONEL},
        {"OFFICER", GuildRank::OFFICER}, {"SOLDIER", GuildRank::SOLDIER}};
    if (!text) return GuildRank::SOLDIER;
    // Names are compared case-sensitively, so "general" matches none, is no number either and ends
    // as SOLDIER.
    for (const auto& [name, rank] : kNames)
        if (*text == name) return rank;
    // The range is checked before the cast, so "-1" or a number above SOLDIER's never becomes an
    // undeclared rank.
    if (auto number = GuildValues::Decimal(text); number && *number >= 0 && *number <= int(GuildRank::SOLDIER))
        return GuildRank(*number);
    return GuildRank::SOLDIER;
}

std::shared_ptr<GuildMember> GuildMember::Create(const GuildMemberString& data) {
    auto id = GuildValues::Decimal(data.PlayerID);
    auto level = GuildValues::Decimal(data.MemberLevel);
    if (!id || !level) return nullptr;
    auto member = std::make_shared<GuildMember>();
    member->PlayerID = *id;
    member->Name = data.MemberName.value_or("");
    member->Rank = data.MemberRank.value_or("");
    member->RankID = ReadRank(data.MemberRankID);
    member->GraphicPartName = data.MemberGraphicPartName.value_or("");
    member->Level = std::make_shared<Stat>(*level, 0, INT_MAX, false);
    member->CanBeKicked = GuildValues::Boolean(data.CanBeKicked).value_or(false);
    member->CanBeAcceptedOrRejected = GuildValues::Boolean(data.CanBeAcceptedOrRejected).value_or(false);
    // Parsed as 64 bits because a count beyond int, such as 3000000000, would otherwise fail to
    // parse and become 0.
    member->LastEneringTimeElapsed = GuildValues::Decimal<int64_t>(data.LastEneringTimeElapsed).value_or(0);
    member->PowerForGuild = std::make_shared<Stat>(GuildValues::Decimal(data.PowerForGuilds).value_or(0), 0, INT_MAX, false);
    return member;
}

}  // namespace Kestrune
