#pragma once
// Registers the older and developer screens: the older battle scene, its board views, the older
// squad popup and the developer scene. Process-wide; the app calls it once at start.
namespace Kestrune {

void RegisterLegacy();

}  // namespace Kestrune
