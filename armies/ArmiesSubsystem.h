#pragma once
// Registers the armies' templates and gives the object pool the switch-off of the drag handlers on
// copies it takes back. Process-wide; the app and test fixtures call it once, after RegisterCards.
namespace Kestrune {

void RegisterArmies();

}  // namespace Kestrune
