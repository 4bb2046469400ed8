/*
 * Looks up the neighbouring particle system once, then plays it on request.
 */
#include "battle/effects/PS_Activator.h"

#include "engine/object/Transform.h"
#include "engine/object/GameObject.h"

void PS_Activator::Start() { ps = gameObject()->GetComponent<engine::ParticleSystem>(); }

void PS_Activator::ActivatePS() {
    if (auto* p = ps.Get()) p->Play();
}
