/*
 * Switches a building's marker and button, doing nothing for a part that is not set.
 */
#include "campaign/CityButton.h"

namespace Kestrune {

void CityButton::ShowBower(bool shown) {
    if (engine::GameObject* marker = bower.Get()) marker->SetActive(shown);
}

void CityButton::SetUsable(bool usable) {
    if (engine::Button* b = button.Get()) b->interactable = usable;
}

}  // namespace Kestrune
