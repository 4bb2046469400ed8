/*
 * Computes the canvas scale from the screen size and the chosen mode; Canvas::UpdateRootRect asks
 * for it, and enabling the scaler triggers that update at once.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // A reference side of zero or less would make the ratios below meaningless, so the scale falls
    // back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float wx = screen.x / referenceResolution.x;
    float wy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(wx, wy);
    case ScreenMatchMode::Shrink: return std::max(wx, wy);
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Blend in log space so that halfway between two ratios is their geometric mean.
        float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Ratios 0.5 and 2 with t = 0.5 have logs -1 and 1, which blend to 0 and give scale 1; a
        // plain average would give 1.25.
        return std::pow(2.0f, Mathf::Lerp(std::log2(wx), std::log2(wy), t));
    }
    }
    return 1;
}

void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->UpdateRootRect();
}

}  // namespace engine
