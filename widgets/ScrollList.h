#pragma once
// A vertical list that scrolls: its content hangs from the top of a masked viewport and grows
// with its rows, so a drag (engine::ScrollRect) reaches every row, and a scroll-to target is read
// after the rows are laid out.
#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace Kestrune::ScrollList {

// Adds the scroll rect to `scroll` and hangs `content` from the top of `viewport`.
engine::ScrollRect* MakeVertical(engine::GameObject* scroll, engine::GameObject* viewport, engine::GameObject* content);
// Lays the rows out now and makes the content as tall as they need (at least its viewport).
void Fit(engine::Transform* content);
// Fits, then the content's vertical position that brings `row` to the top of the viewport, as far
// as the list goes (a short list does not move).
float TopOf(engine::Transform* content, const engine::Component* row);
// Fits, then the content's vertical position that shows `row` at the bottom of the viewport (or
// the top of the list, when it all fits).
float BottomOf(engine::Transform* content, const engine::Component* row);

}  // namespace Kestrune::ScrollList
