#pragma once
// The button that replays the intro comics. They are loaded on top of the current scene, so that
// confirming the hero (which unloads them) returns to a live scene. Main loop only.
#include "engine/object/Behaviour.h"

namespace Kestrune {

class ToComics : public engine::Behaviour {
public:
    void OnComicsButtonClick();
};

}  // namespace Kestrune
