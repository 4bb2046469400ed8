#pragma once
// A button that shows a price, and its free look: the price's icon hidden, the free picture and
// the translated free text. A click on `button` raises onClickEvent. Main loop only.
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/IndicatingBar.h"

namespace Orvenna_Main::Scripts::GUI {

class ButtonWithPrice : public engine::Behaviour {
public:
    engine::Ref<IndicatingBar> currentPriceIndicator;
    engine::Ref<IndicatingBar> oldPriceIndicator;  // optional
    engine::Ref<engine::Image> buttonImage;
    engine::SpritePtr freeButtonSprite;
    engine::SpritePtr sprite;  // the picture when not free
    engine::Ref<engine::Button> button;
    engine::Event<> onClickEvent;
    std::string freeTranslationKey = "Free";

    std::string CurrentPriceText() const;
    void SetCurrentPriceText(const std::string& text);

    // The price in that resource; free at 0 or less. The old price shows only above 0.
    void PopulateWithInfo(const std::string& resourceType, int priceValue, int oldPrice);
    void SetPriceToFree(bool isFree);

    // A button "Button" with a price bar under `parent`.
    static ButtonWithPrice* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 position);

    void Awake() override;

private:
    bool wired_ = false;
};

}  // namespace Orvenna_Main::Scripts::GUI
