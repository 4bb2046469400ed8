/*
 * Joins a button with one or two price bars and passes the button's clicks on as its own event.
 * PopulateWithInfo fills the bars and then lets SetPriceToFree pick the look, while Build makes
 * the objects and wires the click through Awake.
 */
#include "shop/chests/ButtonWithPrice.h"

#include <limits>
#include <memory>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "model/player/ResourceRuntime.h"

namespace Orvenna_Main::Scripts::GUI {

void ButtonWithPrice::Awake() {
    // The flag is set just when a handler is added, so a call before the button exists leaves it
    // off and a later call can still wire it. Further calls then add no second handler, which
    // would raise the event twice per click.
    if (!button || wired_) return;
    wired_ = true;
    engine::Ref<ButtonWithPrice> self(this);
    button->onClick.AddPersistentListener([self] {
        if (self) self->onClickEvent.Invoke();
    });
}

std::string ButtonWithPrice::CurrentPriceText() const {
    return currentPriceIndicator && currentPriceIndicator->ProgressText ? currentPriceIndicator->ProgressText->text
                                                                        : std::string();
}

void ButtonWithPrice::SetCurrentPriceText(const std::string& text) {
    if (currentPriceIndicator && currentPriceIndicator->ProgressText) currentPriceIndicator->ProgressText->SetText(text);
}

void ButtonWithPrice::PopulateWithInfo(const std::string& resourceType, int priceValue, int oldPrice) {
    constexpr int kMax = std::numeric_limits<int>::max();
    if (currentPriceIndicator) {
        auto resource = std::make_shared<Kestrune::ResourceRuntime>(resourceType, priceValue, 0, kMax, false);
        currentPriceIndicator->PopulateWithCustomItemPrice(resource, priceValue);
    }
    // Must follow the bar's fill: for a price of 0 or less the free text replaces the number just
    // written.
    SetPriceToFree(priceValue <= 0);
    if (!oldPriceIndicator) return;
    auto old = std::make_shared<Kestrune::ResourceRuntime>(resourceType, oldPrice, 0, kMax, false);
    oldPriceIndicator->PopulateWithCustomItemPrice(old, oldPrice);
    oldPriceIndicator->gameObject()->SetActive(oldPrice > 0);
}

// Passing false brings back icon and picture but not the number; PopulateWithInfo writes that.
// Unless both the image and the free picture are set, the picture stays unchanged.
void ButtonWithPrice::SetPriceToFree(bool isFree) {
    if (currentPriceIndicator && currentPriceIndicator->Icon) currentPriceIndicator->Icon->gameObject()->SetActive(!isFree);
    if (buttonImage && freeButtonSprite) buttonImage->sprite = isFree ? freeButtonSprite : sprite;
    if (isFree) SetCurrentPriceText(Kestrune::GameController::Instance().GetTranslate(freeTranslationKey));
}

ButtonWithPrice* ButtonWithPrice::Build(engine::GameObject* parent, const std::string& name, engine::Vector2 position) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, position, {260, 110});
    auto* widget = root->AddComponent<ButtonWithPrice>();
    widget->buttonImage = ui::AddImage(root, {0.2f, 0.5f, 0.2f, 1});
    widget->button = root->AddComponent<engine::Button>();
    widget->sprite = std::make_shared<const engine::Sprite>(engine::Sprite{"ButtonGreen", "GUI/ButtonGreen", {260, 110}});
    widget->freeButtonSprite =
        std::make_shared<const engine::Sprite>(engine::Sprite{"ButtonFree", "GUI/ButtonFree", {260, 110}});
    widget->buttonImage->sprite = widget->sprite;
    widget->currentPriceIndicator = IndicatingBar::Build(root, "Price", false);
    // Awake has to run here, now that the button is assigned.
    widget->wired_ = false;
    widget->Awake();
    return widget;
}

}  // namespace Orvenna_Main::Scripts::GUI
