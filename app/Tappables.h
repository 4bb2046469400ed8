#pragma once
// The 3D objects a player can press on screen (a dice on a board): an active collider whose
// object handles a press, in front of the main camera, that a tap on its screen point reaches
// (no interface element or nearer collider over it). Main loop only.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"

namespace Kestrune::App {

struct Tappable {
    engine::GameObject* object = nullptr;
    engine::Vector2 point;
};

std::vector<Tappable> VisibleTappables();
// The one named `name`, or an empty entry.
Tappable FindTappable(const std::string& name);

}  // namespace Kestrune::App
