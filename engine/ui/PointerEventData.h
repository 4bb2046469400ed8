#pragma once
// What a pointer event carries. One PointerEventData lives per pointer (a finger, or the mouse
// with id -1) from its press (or first hover) to its release, so handlers may keep comparing
// objects across events. Object fields are handles: they read as null once an object is gone.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;  // engine/media
class IRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    IRaycaster* module = nullptr;  // null for a UI element, else the 3D raycaster that found it
    float distance = 0;            // along the camera ray, for 3D hits
    int sortingOrder = 0;          // of the canvas, for UI hits
    int depth = 0;                 // drawing order inside the canvases, higher on top
    Vector2 screenPosition;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Ref<Camera> eventCamera;       // null for overlay canvases
    bool isValid() const { return bool(gameObject); }
    bool isUi() const { return isValid() && module == nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels, origin lower-left
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the press happened
    Ref<GameObject> pointerEnter;     // the object under the pointer that received enter
    Ref<GameObject> pointerPress;     // the object that handles the press (down or click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the object that handles the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents that received enter
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;

    Ref<Camera> pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    Ref<Camera> enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

}  // namespace engine
