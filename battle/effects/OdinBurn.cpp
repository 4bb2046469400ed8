/*
 * Counts taps and sets off the neighbouring BurnMaterial once.
 */
#include "battle/effects/OdinBurn.h"

#include "engine/object/Transform.h"
#include "engine/object/GameObject.h"

void OdinBurn::Start() { burnMaterial = gameObject()->GetComponent<BurnMaterial>(); }

void OdinBurn::OnPointerClick(engine::PointerEventData&) {
    // Compares the count before this tap: the fifth sees 4.
    if (Click++ != 4) return;
    if (auto* burn = burnMaterial.Get()) burn->BossFatality();
}
