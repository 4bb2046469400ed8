/*
 * Clones a shared material once, on first access, and remembers that with own_.
 */
#include "engine/media/Renderer.h"

namespace engine {

MaterialPtr Renderer::material() {
    if (material_ && !own_) {
        material_ = material_->Clone();
        own_ = true;
    }
    return material_;
}

}  // namespace engine
