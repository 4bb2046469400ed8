#pragma once
// The trip board game: registers its scenes, popups and template components, and installs the
// city's and the campaign's ways onto trip regions and boards.
namespace Kestrune {

namespace TripSubsystem {
// The layer of a board's walkable tiles, whose colliders make the navigation mesh.
constexpr int kWalkableLayer = 8;
}  // namespace TripSubsystem

void RegisterTrip();

}  // namespace Kestrune
