/*
 * Derives a UI rectangle's size and position from its anchors, pivot and the parent's rectangle,
 * recomputing up the parent chain on each call without caching.
 */
#include "engine/object/RectTransform.h"

#include <algorithm>

namespace engine {

Rect RectTransform::rect() const {
    Vector2 parentSize{0, 0};
    if (auto* p = dynamic_cast<RectTransform*>(parent())) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    // Example: parent width 200, anchors 0.25 to 0.75 and sizeDelta 10 give 10 + 200 * 0.5 = 110;
    // with pivot 0.5 the rectangle starts at x = -55.
    float w = sizeDelta.x + parentSize.x * (anchorMax.x - anchorMin.x);
    float h = sizeDelta.y + parentSize.y * (anchorMax.y - anchorMin.y);
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 RectTransform::LocalOrigin() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    if (!p) return localPosition;
    Rect pr = p->rect();
    // Example: in a parent spanning -100 to 100, both anchors at 1 put the reference point at 100,
    // so a localPosition.x of -20 lands at 80.
    float rx = pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    float ry = pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    return {localPosition.x + rx, localPosition.y + ry, localPosition.z};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // All four corners are needed, since under rotation any of them can be the extreme.
    for (auto& v : c) {
        minX = std::min(minX, v.x); maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y); maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    pivot = {0.5f, 0.5f};
    localPosition = {};
}

}  // namespace engine
