#pragma once
// What the guild screens hand to the other social screens: a member's profile (with the kick,
// accept and reject actions that refill the guild popup) and a new mail to a member. The profile
// and mail screens install these when they register (RegisterSocial); without them a call only
// says so in the log. Main loop only.
#include <memory>
#include <string>

#include "engine/event/Hook.h"

class PopupGuild;

namespace Kestrune {

class GuildMember;

struct GuildLinks {
    // Sends "api/ShowOtherPlayer" for the member and opens "PopupPlayerInfo" with PopulateForGuild;
    // `guildPopup` (may be gone by the answer) is the popup the profile's actions refill.
    static engine::Hook<void(std::shared_ptr<GuildMember> member, bool canKick, bool canAcceptOrReject,
                             PopupGuild* guildPopup)>
        OpenMemberProfile;
    // Opens "PopupWriteNewMail" addressed to the member by name.
    static engine::Hook<void(const std::string& recipientName)> WriteMailTo;
};

}  // namespace Kestrune
