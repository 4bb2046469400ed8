/*
 * Builds the object tree of the bundle progress popup in code and registers that builder as a
 * template. The builder stores the text, slider and canvas group references on the popup component
 * as it creates them, so code that fills the popup need not search for children by name.
 */
#include "core/bundles/PopupBundlesUpdate.h"

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune {
namespace {

using UiBuild::AddImage;
using UiBuild::AddText;
using UiBuild::Child;

engine::GameObject* BuildPopupBundlesUpdate() {
    auto* root = UiBuild::Stretched(nullptr, "PopupBundlesUpdate");
    AddImage(root, {0, 0, 0, 0.6f});  // takes the clicks meant for what lies behind
    auto* popup = root->AddComponent<PopupBundlesUpdate>();
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = Child(root, "Window", {0, 0}, {1200, 700});
    AddImage(window, {0.16f, 0.13f, 0.11f, 1});
    popup->packsText = AddText(Child(window, "PacksText", {0, 180}, {1100, 140}), "", 56);
    auto* downloaded = Child(window, "DownloadedText", {0, 0}, {1100, 120});
    popup->downloadedText = AddText(downloaded, "", 48);
    // Hiding the object leaves the reference taken above in place, so whoever shows progress must
    // activate this object as well as set its text.
    downloaded->SetActive(false);

    auto* bar = Child(window, "ProgressSlider", {0, -180}, {1000, 60});
    AddImage(bar, {0.2f, 0.2f, 0.2f, 1}, false);
    auto* fill = UiBuild::Stretched(bar, "Fill");
    AddImage(fill, {0.95f, 0.75f, 0.3f, 1}, false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable = false;  // shows progress only
    slider->fillRect = fill->rectTransform();
    popup->progressSlider = slider;
    bar->SetActive(false);
    return root;
}

}  // namespace

void RegisterPopupBundlesUpdateTemplate() {
    // The key is BaseScene::POPUPSFOLDER plus the popup name, so scenes open it as
    // "PopupBundlesUpdate".
    engine::Resources::Register("_Popups/PopupBundlesUpdate", &BuildPopupBundlesUpdate);
}

}  // namespace Kestrune
