#pragma once
// Applies layout groups at once instead of waiting for the next canvas update.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the groups on `rect` and below it, outer ones first. Null is ignored.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Every active layout group that has no enabled group above it, with its subtree.
    static void RebuildAll();
};

}  // namespace engine
