#pragma once
// The analytics sender on the game controller's object (GameController::metric). The analytics
// events are not part of the client yet; the component only holds its place on the controller.
#include "engine/object/Behaviour.h"

namespace Kestrune {

class Metric : public engine::Behaviour {};

}  // namespace Kestrune
