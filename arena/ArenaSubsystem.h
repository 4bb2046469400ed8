#pragma once
// Registers the arena: the arena scene, its rows and its reward and leaderboard popups.
// Process-wide; the app calls it once at start.
namespace Kestrune {

void RegisterArena();

}  // namespace Kestrune
