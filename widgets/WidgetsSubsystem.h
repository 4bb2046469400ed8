#pragma once
// Registers the shared widgets: the item popup ("PopUpUseItem") and the popups' reward icon
// template, and lets the core's answer popups fill reward icons and offer items through them.
// Process-wide; the app and test fixtures call it once before the first scene.
namespace Kestrune {

void RegisterWidgets();

}  // namespace Kestrune
