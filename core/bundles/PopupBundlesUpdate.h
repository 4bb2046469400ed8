#pragma once
// The progress popup of a full content-bundle load: a stage line, a byte counter and a bar. It has
// no behaviour of its own; the art collection fills it. The counter and the bar are hidden until
// a download starts. It offers no way to close it: the load closes it when the content is usable.
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PopupBundlesUpdate : public Popup {
public:
    engine::Ref<engine::Text> packsText;       // stage line
    engine::Ref<engine::Text> downloadedText;  // byte counter
    engine::Ref<engine::Slider> progressSlider;
};

namespace Kestrune {
// Registers "_Popups/PopupBundlesUpdate".
void RegisterPopupBundlesUpdateTemplate();
}  // namespace Kestrune
