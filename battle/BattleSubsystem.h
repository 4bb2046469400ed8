#pragma once
// Registers the battle subsystem: installs its launcher on every game controller made from then
// on and registers the versus and finish popups ("_Popups/PopupVS", "_Popups/PopupFinishBattle").
// Process-wide; the app and the fixtures that start battles call it once.
namespace Kestrune {

void RegisterBattle();

}  // namespace Kestrune
