#pragma once
// Turns touches and the mouse into pointer events on UI elements (and, through registered
// raycasters, on 3D objects). A per-application service; it runs in the Input phase of each frame,
// right after InputSystem has applied the new input: first the canvas update (canvas sizes and
// layouts), then, for each pointer, hit testing and the events of EventHandlers.h.
//
// Touches are pointers by finger id: enter on press, exit on release. The mouse (id -1) is used
// when no touch is on the screen and a mouse was reported; it hovers (enter/exit without a press).
// A drag starts once the pointer has moved pixelDragThreshold pixels from the press; a drag is no
// longer a click.
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class Application;
class IRaycaster;
class Selectable;

class EventSystem {
public:
    explicit EventSystem(Application& app);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();  // the current application's (created on first use)

    int pixelDragThreshold = 10;

    // Hits under a screen point, top first: UI hits, then those of the raycasters by distance.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;

    // The raycaster stays registered until removed; remove it before it is destroyed.
    void AddRaycaster(IRaycaster* raycaster);
    void RemoveRaycaster(IRaycaster* raycaster);

    // Whether a pointer is over a UI element (3D hits do not count); -1 with no mouse in use means
    // any touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's state as of the last frame; null when the pointer is not known.
    const PointerEventData* GetPointer(int pointerId) const;

    // The selected object (the last interactable Selectable pressed); selecting another one
    // deselects the previous (an input field ends its edit).
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // The object that received the last click, and in which frame: diagnostics for tools and tests.
    GameObject* lastClicked() const { return lastClicked_.Get(); }
    uint64_t lastClickedKey() const { return lastClicked_.Key(); }  // stays valid after it is destroyed
    int64_t lastClickFrame() const { return lastClickFrame_; }

    // One frame of pointer processing; runs from the Input phase.
    void Process();

private:
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool touch);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);

    Application& app_;
    int hook_ = 0;
    std::vector<IRaycaster*> raycasters_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastClicked_;
    int64_t lastClickFrame_ = -1;
};

}  // namespace engine
