#pragma once
// Registers the card screens: the card view templates, the found-card and card info popups, the
// summon scene with its reward popup, the card catalogue, and
// the found-card popup that answers open, and gives the widgets the card info popup of card
// rewards. Process-wide; the app and test fixtures call it once
// before the first scene.
namespace Kestrune {

void RegisterCards();

}  // namespace Kestrune
