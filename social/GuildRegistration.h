#pragma once
// Registers the guild hall scene "GuildScene" and the guild popups and rows. Process-wide; the
// social subsystem calls it once at start.
namespace Kestrune {

void RegisterGuildScreens();

}  // namespace Kestrune
