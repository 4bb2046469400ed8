/*
 * Builds and fills the pieces guild screens share: a text-only counter, a dimmed popup window and
 * a badge picture.
 */
#include "social/GuildUiBuild.h"

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune::GuildUi {

IndicatingBar* AddBar(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                      const std::string& prefix, bool showMax) {
    auto* holder = UiBuild::Child(parent, name + "Holder", position, {460, 80});
    IndicatingBar* bar = IndicatingBar::Build(holder, name, false);
    // The bar's name and icon are hidden rather than removed, so its references to them stay
    // valid.
    if (bar->NameText) bar->NameText->gameObject()->SetActive(false);
    if (bar->Icon) bar->Icon->gameObject()->SetActive(false);
    bar->customOutput = true;
    bar->prefix = prefix;
    bar->showMaxValue = showMax;
    bar->showShort = false;
    return bar;
}

engine::GameObject* BuildWindow(Popup* popup, engine::GameObject* root, engine::Vector2 size, const std::string& title) {
    root->rectTransform()->Stretch();
    UiBuild::AddImage(root, UiBuild::kDim);  // takes the clicks meant for what lies behind
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = UiBuild::Child(root, "Window", {0, 0}, size);
    UiBuild::AddImage(window, UiBuild::kWindow);
    // Placed from the window's centre: a size of 1400 by 2000 puts the title at y = 2000 / 2 - 100
    // = 900 with a width of 1400 - 300 = 1100.
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, size.y / 2 - 100}, {size.x - 300, 110}), title, 60);
    return window;
}

void ShowBadge(engine::Image* image, const std::string& graphicName) {
    if (!image) return;
    auto* graphics = GameController::Instance().graphics();
    // Without the graphics the image keeps what it showed before.
    if (!graphics) return;
    ImageArt art = graphics->GetBadgeIcon(graphicName);
    image->sprite = art.picture;
    // Picture and material come from the same art and are replaced together, or a reused image
    // would keep the old material.
    image->material = art.material;
}

}  // namespace Kestrune::GuildUi
