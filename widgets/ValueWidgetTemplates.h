#pragma once
// Registers the built-in templates of the value displays, icons and amount pickers:
// "Widgets/IndicatingBar", "Widgets/PlayerStatUI", "Widgets/TimerUI", "Widgets/ResourceIcon",
// "Widgets/RewardIcon", "Widgets/ItemWithCounter" and "Widgets/ResourceWithCounter". Process-wide;
// the app and test fixtures call it once before the first scene.
namespace Kestrune {

void RegisterValueWidgetTemplates();

}  // namespace Kestrune
