#pragma once
// Registers the card views' built-in templates ("Cards/CardView", "Cards/CardFull_UI",
// "Cards/Card3D", "Cards/CardIconUI" and the rarity frames "Cards/Frames/CommonFrame",
// "Cards/Frames/RareFrame", "Cards/Frames/EpicFrame") and the built-in sprites of their marks
// (fraction icons, evolution marks, star lines, rarity marks). It also gives the popup framework
// the switch of the 3D card views inside a popup (off: the active ones; on: all, inactive ones
// included) and gives resource icons their card frame. Process-wide; the app and test fixtures
// call it once before the first scene.
namespace Kestrune {

void RegisterCardViewTemplates();

}  // namespace Kestrune
