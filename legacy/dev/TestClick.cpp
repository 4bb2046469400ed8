/*
 * Writes the label in Start and logs each click with the object's name.
 */
#include "legacy/dev/TestClick.h"

#include "engine/log/Log.h"

namespace Kestrune {

void TestClick::Start() {
    if (auto* t = text.Get()) t->SetText("!");
}

void TestClick::OnPointerClick(engine::PointerEventData&) { engine::Log::Write("TestClick: pressed " + gameObject()->name); }

}  // namespace Kestrune
