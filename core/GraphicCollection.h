#pragma once
// The art collection on the game controller's object (GameController::graphics). Content bundles
// and the art getters are not part of the client yet; the component only holds its place on the
// controller so that they can land behind it.
#include "engine/object/Behaviour.h"

namespace Kestrune {

class GraphicCollection : public engine::Behaviour {};

}  // namespace Kestrune
