/*
 * Defines the two guild hooks, each with the text it reports when a guild screen calls it before a
 * handler is installed.
 */
#include "social/GuildLinks.h"

#include "model/social/GuildMember.h"

namespace Kestrune {

engine::Hook<void(std::shared_ptr<GuildMember>, bool, bool, PopupGuild*)> GuildLinks::OpenMemberProfile(
    "Guild: no profile screen is registered; the member's profile is not shown");
engine::Hook<void(const std::string&)> GuildLinks::WriteMailTo(
    "Guild: no mail screen is registered; no mail is written to the member");

}  // namespace Kestrune
