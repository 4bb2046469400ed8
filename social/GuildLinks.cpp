#include "social/GuildLinks.h"

#include "model/social/GuildMember.h"

namespace Kestrune {

engine::Hook<void(std::shared_ptr<GuildMember>, bool, bool, PopupGuild*)> GuildLinks::OpenMemberProfile(
    "Guild: the member's profile is not shown (not built yet: profiles)");
engine::Hook<void(const std::string&)> GuildLinks::WriteMailTo(
    "Guild: no mail is written to the member (not built yet: mail)");

}  // namespace Kestrune
