#pragma once
// The rate-the-game popup (template "PopupRate"): a row of stars the player clicks to choose a
// rating, a face picture that follows it, and a rate button that stores the rating in the
// preference "GameRating", opens the game's store page (ClientSettings::storePageLink) for a
// rating above 3, and closes the popup.
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvenna_Main::Scripts::Popups {

class PopupRate : public ::Popup {
public:
    static constexpr const char* kRatingKey = "GameRating";

    engine::Ref<engine::Image> icon;
    std::vector<engine::SpritePtr> emotionSprites;  // one per rating, the first for 1
    engine::SpritePtr defaultStarSprite;
    engine::SpritePtr ratedStarSprite;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Button> rateButton;  // bound to OnRateClick by the template
    int defaultRating = 5;

    int Rating() const { return m_Rating; }
    // Stores the value, but at least 1; the first Rating stars lit, the face of that rating.
    void SetRating(int value);

    void OnEnable() override;  // each star gets a button that sets the rating to its position
    void Start() override;     // Rating = defaultRating
    void OnRateClick();

private:
    int m_Rating = 0;
};

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
void RegisterPopupRateTemplate();
}  // namespace Kestrune
