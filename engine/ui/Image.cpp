/*
 * Fits an image's rectangle to its sprite's native size.
 */
#include "engine/ui/Image.h"

#include "engine/object/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (auto* rt = rectTransform()) rt->sizeDelta = NativeSize();
}

}  // namespace engine
