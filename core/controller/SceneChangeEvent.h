#pragma once
// Raised with the new current scene each time the game controller's current scene is set.
#include "engine/event/Event.h"

class BaseScene;

namespace Kestrune {

class SceneChangeEvent : public engine::Event<BaseScene*> {};

}  // namespace Kestrune
