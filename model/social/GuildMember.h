#pragma once
// One member or applicant of a guild, built from its wire record. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "model/player/Stat.h"
#include "records/GuildRecords.h"

namespace Kestrune {

class GuildMember {
public:
    // The record's values; null when PlayerID or MemberLevel is missing or not a decimal integer.
    // A missing or unknown rank reads as the lowest one (SOLDIER), so no rights are implied.
    static std::shared_ptr<GuildMember> Create(const GuildMemberString& data);

    int PlayerID = 0;
    std::string Name;
    std::string Rank;  // display text
    GuildRank RankID = GuildRank::SOLDIER;
    std::shared_ptr<Stat> Level;
    std::string GraphicPartName;
    bool CanBeKicked = false;
    bool CanBeAcceptedOrRejected = false;
    int64_t LastEneringTimeElapsed = 0;  // seconds
    std::shared_ptr<Stat> PowerForGuild;

    // A GuildRank by its exact name or its number; SOLDIER for anything else.
    static GuildRank ReadRank(const std::optional<std::string>& text);
};

}  // namespace Kestrune
