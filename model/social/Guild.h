#pragma once
// A guild as the client shows it, built from one wire record of the guild endpoints. The guild
// list and the guild popup each hold the guilds of one answer; nothing updates them later except
// a refill from a new answer. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "model/player/Stat.h"
#include "model/social/GuildMember.h"
#include "records/GuildRecords.h"

namespace Kestrune {

class Guild {
public:
    // The record's values; null when GuildID, GuildRate or GuildPower is missing or not a decimal
    // integer, or when a member or applicant does not convert: the screen then drops the answer.
    static std::shared_ptr<Guild> Create(const GuildString& data);

    int id = 0;
    std::string Name;
    std::string GraphicPartName;
    int Rate = 0;
    std::shared_ptr<Stat> Power;
    std::shared_ptr<Stat> Size;        // null when the record lacks the size or the maximum
    std::shared_ptr<Stat> Level;       // null when the record has no level
    std::shared_ptr<Stat> Experience;  // null unless both experience values are given
    std::string Advertisement;
    std::string GuildMasterName;
    bool isAlreadyApplicant = false;
    bool HaveInvitation = false;
    bool FreeJoin = false;
    bool OnlyInvites = false;
    std::vector<std::shared_ptr<GuildMember>> Members;
    std::vector<std::shared_ptr<GuildMember>> Requests;  // the applicants
    std::string Dissolution;  // never filled
    int GuildMasterID = 0;    // never filled

    // Full only when the size is known and has reached its maximum: a guild whose size the
    // server did not send can still be joined (the server decides).
    bool IsFull() const;
};

}  // namespace Kestrune
