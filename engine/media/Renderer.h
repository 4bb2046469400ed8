#pragma once
// Base of the scene's drawable components (meshes, sprites, 3D text). There is no renderer: the
// state is kept for the game and tests. Materials follow the usual split: sharedMaterial() is the
// asset others may use too; material() hands out this renderer's own copy, cloned from the shared
// one on first access, and from then on both return that copy. SetMaterial(m) makes m this
// renderer's own material as it is (no copy); SetSharedMaterial(m) shares m again.
#include <string>

#include "engine/media/Material.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    MaterialPtr sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m) {
        material_ = std::move(m);
        own_ = false;
    }
    MaterialPtr material();  // null while there is no material at all
    void SetMaterial(MaterialPtr m) {
        material_ = std::move(m);
        own_ = material_ != nullptr;
    }

private:
    MaterialPtr material_;
    bool own_ = false;
};

// A 3D model's renderer.
class MeshRenderer : public Renderer {};

}  // namespace engine
