/*
 * Turns finger movement into a shift of the town plus a push on its body, then holds the result
 * within bounds. Start derives the speed and the bounds from ScrollSpeedModifier, and Update does
 * the rest each frame. Tap blocking runs beside it through two delayed tasks that switch the
 * buildings' group off and on.
 */
#include "campaign/CityScrollManager.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/ui/EventSystem.h"

namespace Kestrune {

void CityScrollManager::Start() {
    if (!BuildingsGroup) NeedCanvasBlock = false;
    RigBody = gameObject()->GetComponent<engine::Rigidbody2D>();
    // Zero would divide by zero below, and a negative value would put MinX above MaxX.
    if (ScrollSpeedModifier <= 0) {
        engine::Log::Write("CityScrollManager: ScrollSpeedModifier must be above 0; 1 is used");
        ScrollSpeedModifier = 1;
    }
    // With modifier 1 this is 50, so a finger move of 10 shifts the town 10 / 50 * 10 = 2;
    // modifier 2 gives 25 and a shift of 4, and also doubles the range.
    ScrollSpeed = 50 / ScrollSpeedModifier;
    StartPosition = transform()->localPosition;
    MinX = StartPosition.x - MaxScrollRange * ScrollSpeedModifier;
    MaxX = StartPosition.x + MaxScrollRange * ScrollSpeedModifier;
}

void CityScrollManager::SetBuildings(bool on) {
    if (engine::CanvasGroup* group = BuildingsGroup.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void CityScrollManager::Update() {
    engine::Transform* t = transform();
    BaseScene* scene = BaseSceneComponent.Get();
    if ((!scene || !scene->currentPopup()) && engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            // Clears the previous glide so that pushes from successive moves do not add up.
            if (engine::Rigidbody2D* body = RigBody.Get()) body->velocity = {0, 0};
            const float dx = touch.deltaPosition.x;
            if (t->localPosition.x > MinX - 20 && t->localPosition.x < MaxX + 20) {
                t->localPosition.x += dx / ScrollSpeed * 10;
                if (engine::Rigidbody2D* body = RigBody.Get()) body->AddForce({dx * 10 * ScrollSpeedModifier, 0});
            }
            if (NeedCanvasBlock) {
                if (BuildingsGroup) BuildingsGroup->interactable = true;
                if (engine::EventSystem::Current().IsPointerOverGameObject(touch.fingerId))
                    StartCoroutine(DisableCanvasGroup());
                else
                    SetBuildings(false);
            }
        } else if (touch.phase == engine::TouchPhase::Ended && NeedCanvasBlock) {
            SetBuildings(false);
            StartCoroutine(EnableCanvasGroup());
        }
    }
    // Runs without a touch too, because the body glides on by itself. The velocity is cleared
    // along with the position, or the body would push past the bound again.
    if (t->localPosition.x > MaxX + 1) {
        if (engine::Rigidbody2D* body = RigBody.Get()) body->velocity = {0, 0};
        t->localPosition.x = MaxX;
    } else if (t->localPosition.x < MinX - 1) {
        if (engine::Rigidbody2D* body = RigBody.Get()) body->velocity = {0, 0};
        t->localPosition.x = MinX;
    }
    CurrentPosition = t->localPosition;
}

engine::Task CityScrollManager::DisableCanvasGroup() {
    co_await engine::WaitSeconds{0.1f};
    SetBuildings(false);
}

// The wait must stay longer than the 0.1 seconds of DisableCanvasGroup: a block started by the
// last move then lands before this, and cannot leave the buildings off.
engine::Task CityScrollManager::EnableCanvasGroup() {
    co_await engine::WaitSeconds{0.15f};
    SetBuildings(true);
}

void CityScrollManager::OnDisable() { engine::Application::Current().targetFrameRate = 30; }

}  // namespace Kestrune
