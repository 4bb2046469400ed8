#pragma once
// Registers the campaign: the scenes "City", "Comics" and "WorldsScene" with its popups, and the tutorial chains that answers and the first
// start reach. Process-wide; the app and test fixtures call it once before the first scene.
namespace Kestrune {

void RegisterCampaign();

}  // namespace Kestrune
