#pragma once
// Registers the shared widgets: the value display templates, the item popup ("PopUpUseItem"), the
// inventory ("PopupInventory") and the popups' reward icon template, lets the core's answer popups fill reward icons and offer items through them, and
// gives the scene change the object pool's give-back.
// Process-wide; the app and test fixtures call it once before the first scene.
namespace Kestrune {

void RegisterWidgets();

}  // namespace Kestrune
