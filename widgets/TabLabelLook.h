#pragma once
// The three looks of a tab label, shared by both tab mechanisms. Scale changes stop the label's
// running scale animation first, so the last look asked for is the one that stays.
#include "engine/ui/Text.h"

namespace Kestrune::GUI {

// Upper case, bold (700), alpha 1, scale animated to 1.1 in 0.4 s.
void ApplyActiveLook(engine::Text* label);
// Small capitals, alpha 0.6, scale animated to 0.8 in 0.4 s.
void ApplyInactiveLook(engine::Text* label);
// Upper case, regular (400), alpha 1, scale 1 at once.
void ApplyNeutralLook(engine::Text* label);

}  // namespace Kestrune::GUI
