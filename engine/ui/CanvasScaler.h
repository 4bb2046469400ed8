#pragma once
// Sizes the root canvas on its object for the screen. With ScaleWithScreenSize the canvas is laid
// out in reference units: the scale factor follows the screen match mode (Expand: the smaller of
// the width and height ratios, so the whole reference area stays visible), and the root rectangle
// gets screen size / scale factor, so it still covers the whole screen.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

class Canvas;

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1440, 2560};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // MatchWidthOrHeight: 0 width, 1 height
    float scaleFactor = 1;         // ConstantPixelSize

    // The scale factor for a screen of this size.
    float ScaleFactorFor(Vector2 screen) const;
    void OnEnable() override;
};

}  // namespace engine
