#pragma once
// A root of UI drawing and hit testing. A canvas counts while its object is active in the
// hierarchy and the component is enabled. Overlay canvases live in screen pixels; a CanvasScaler
// on the same object sizes the root rectangle so that it covers the screen.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;  // engine/media
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;           // higher is drawn (and hit) on top
    bool overrideSorting = false;   // a nested canvas with its own sorting order
    Ref<Camera> worldCamera;        // ScreenSpaceCamera: the camera reported with pointer events
    float planeDistance = 100;

    RectTransform* rectTransform() const;
    // The outermost canvas above this one (itself when it is a root).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    // The sorting order that applies: its own for roots and overriding canvases, else the parent's.
    int EffectiveSortingOrder() const;
    // Scale applied by the CanvasScaler (1 without one).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }

    // Root canvases (not world space): places the root rectangle over the screen at the scale of
    // the CanvasScaler on the object. Runs at each canvas update; nested canvases do nothing.
    void UpdateRootRect();
    // The canvas update: sizes every root canvas for the screen, then lays out the layout groups.
    // Runs each frame in the Input phase (before hit testing); call it after changing the screen or
    // a layout to see the result in the same frame.
    static void ForceUpdateCanvases();

    // Canvases whose object is active and that are enabled, in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
