/*
 * Drives a dissolve value on the renderer's material from a coroutine, with embers alongside.
 */
#include "battle/effects/BurnMaterial.h"

#include "engine/object/Transform.h"
#include "engine/object/GameObject.h"

void BurnMaterial::Start() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) BurnMat = r->material();
}

void BurnMaterial::BossFatality() {
    if (auto* embers = PS_Embers.Get()) {
        // Stopped first so that embers already playing start over.
        embers->Stop();
        embers->Play();
    }
    StartCoroutine(Burn());
}

void BurnMaterial::BossRefresh() {
    if (auto* embers = PS_Embers.Get()) embers->Stop();
    if (BurnMat) BurnMat->SetFloat(kDissolve, 0);
}

engine::Task BurnMaterial::Burn() {
    // Counted in whole steps: a float summed a hundred times by 0.01 would miss 1.
    for (int step = 0; step <= 100; ++step) {
        // Step 0 does not wait, leaving 100 waits: a Duration of 2 gives 0.02 seconds each.
        if (step > 0) co_await engine::WaitSeconds{Duration * 0.01f};
        if (BurnMat) BurnMat->SetFloat(kDissolve, step * 0.01f);
    }
}
