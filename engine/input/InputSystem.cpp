/*
 * Queues device reports in arrival order and turns them into per-frame touch and mouse state. The
 * report methods only append to pending_; BeginFrame, run by the Input phase hook, clears the
 * previous frame's transitions and then lets the touch pass and the mouse pass each take their own
 * reports from that shared queue. What a pass may not apply yet goes back in the same order for a
 * later frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"

namespace engine {

InputSystem::InputSystem(Application& app) : app_(app) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = app_.AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

InputSystem::~InputSystem() { app_.RemoveFrameHook(hook_); }

InputSystem& InputSystem::Current() { return Application::Current().Service<InputSystem>(); }

void InputSystem::TouchDown(int id, Vector2 p) { pending_.push_back({Kind::Down, id, p, true}); }
void InputSystem::TouchMove(int id, Vector2 p) { pending_.push_back({Kind::Move, id, p, false}); }
void InputSystem::TouchUp(int id) { pending_.push_back({Kind::Up, id, {}, false}); }
void InputSystem::TouchCancel(int id) { pending_.push_back({Kind::Cancel, id, {}, false}); }
void InputSystem::MouseMove(Vector2 p) { pending_.push_back({Kind::MouseMove, 0, p, false}); }
void InputSystem::MouseButton(int b, bool down) {
    if (b >= 0 && b < kButtons) pending_.push_back({Kind::MouseButton, b, {}, down});
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginFrame() {
    // Finished touches go before new reports are applied; otherwise FindTouch would still find the
    // old entry and a new Down for the same finger would be dropped.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    float dt = Time::unscaledDeltaTime;
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    ApplyTouchReports(dt);
    ApplyMouseReports();
}

void InputSystem::ApplyTouchReports(float dt) {
    // A finger that began or ended this frame keeps its later reports for the next frame.
    std::set<int> settled;
    std::deque<Report> later;
    for (auto& r : pending_) {
        // Mouse reports stay queued for ApplyMouseReports, which runs next.
        if (r.kind == Kind::MouseMove || r.kind == Kind::MouseButton) { later.push_back(r); continue; }
        if (settled.count(r.id)) { later.push_back(r); continue; }
        Touch* t = FindTouch(r.id);
        switch (r.kind) {
        case Kind::Down:
            if (t) break;
            touches_.push_back({r.id, r.pos, r.pos, {}, dt, 1, TouchPhase::Began});
            settled.insert(r.id);
            break;
        case Kind::Move:
            if (!t) break;
            // Several moves in one frame add up: x from 10 to 15 to 18 gives a delta of 8.
            t->deltaPosition = t->deltaPosition + (r.pos - t->position);
            t->position = r.pos;
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            break;
        case Kind::Up:
        case Kind::Cancel:
            if (!t) break;
            t->phase = r.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            // Down, Up, Down queued for one finger take three frames: Began, then Ended, then
            // Began again as a new touch.
            settled.insert(r.id);
            break;
        default: break;
        }
    }
    pending_ = std::move(later);
}

void InputSystem::ApplyMouseReports() {
    // Once a button changed this frame, the mouse's remaining reports wait for the next frame.
    bool settled = false;
    std::deque<Report> later;
    for (auto& r : pending_) {
        bool mouse = r.kind == Kind::MouseMove || r.kind == Kind::MouseButton;
        if (!mouse || settled) { later.push_back(r); continue; }
        mousePresent_ = true;
        if (r.kind == Kind::MouseMove) { mousePos_ = r.pos; continue; }
        auto b = size_t(r.id);
        // A report that repeats the held state is dropped and does not settle the mouse, so the
        // reports after it still apply in this frame.
        if (mouseHeld_[b] == r.down) continue;
        mouseHeld_[b] = r.down;
        (r.down ? mouseDown_ : mouseUp_)[b] = true;
        // This holds back moves and other buttons too, so mousePos_ stays where the pointer was
        // when the button changed.
        settled = true;
    }
    pending_ = std::move(later);
}

}  // namespace engine
