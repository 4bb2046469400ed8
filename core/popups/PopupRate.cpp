/*
 * Lets the player pick a star rating and acts on it when the rate button is clicked. OnEnable
 * makes the stars clickable, Start sets the default rating, and both the star clicks and Start go
 * through SetRating, which keeps the number, the stars and the face in step. The builder loads its
 * sprites by path, so the art is registered together with the template.
 */
#include "core/popups/PopupRate.h"

#include <algorithm>
#include <string>

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"

namespace Orvenna_Main::Scripts::Popups {

void PopupRate::SetRating(int value) {
    // The lower bound protects the index m_Rating - 1 used for the face: 0 or a negative value
    // becomes 1 and picks the first face.
    m_Rating = std::max(value, 1);
    // With five stars and a rating of 3, indices 0 to 2 get the rated sprite and indices 3 and 4
    // the default one.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->sprite = int(i) < m_Rating ? ratedStarSprite : defaultStarSprite;
    // A rating beyond the faces the template has keeps the face shown.
    if (icon && size_t(m_Rating) <= emotionSprites.size()) icon->sprite = emotionSprites[size_t(m_Rating) - 1];
}

void PopupRate::OnEnable() {
    engine::Ref<PopupRate> self(this);
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].Get();
        if (!star) continue;
        auto* button = star->GetComponent<engine::Button>();
        if (button) continue;  // shown before: it has its button
        button = star->gameObject()->AddComponent<engine::Button>();
        star->raycastTarget = true;
        // The rating is copied into the listener, so the star at index 2 keeps setting 3 after the
        // loop has moved on.
        button->onClick.AddListener([self, rating = int(i) + 1] {
            if (self) self->SetRating(rating);
        });
    }
}

void PopupRate::Start() {
    Popup::Start();
    // This replaces a rating set before Start, so an opener that wants another first value has to
    // change defaultRating.
    SetRating(defaultRating);
}

void PopupRate::OnRateClick() {
    // The rating is read at the click, so the last star chosen counts, or the default if the
    // player touched none.
    Kestrune::Preferences::Current().SetInt(kRatingKey, Rating());
    if (Rating() > 3) engine::services::Services::Current().Device().OpenURL(Kestrune::ClientSettings::Current().storePageLink);
    Close();
}

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
namespace {

using Orvenna_Main::Scripts::Popups::PopupRate;

constexpr const char* kArt = "_graph/Rate/";
// The number of stars and of faces. The offset i - 2 in the builder centres a row of five, so it
// has to change along with this number.
constexpr int kStars = 5;

engine::GameObject* BuildPopupRate() {
    auto* root = engine::GameObject::CreateUI("PopupRate");
    auto* popup = root->AddComponent<PopupRate>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1000});
    UiBuild::AddText(UiBuild::Child(window, "Title", {0, 380}, {1100, 140}), "Do you like the game?", 60);
    popup->icon = UiBuild::AddImage(UiBuild::Child(window, "icon", {0, 150}, {260, 260}), engine::Color::white(), false);
    popup->defaultStarSprite = engine::Resources::LoadSprite(std::string(kArt) + "star_default");
    popup->ratedStarSprite = engine::Resources::LoadSprite(std::string(kArt) + "star_rated");
    auto* row = UiBuild::Child(window, "Stars", {0, -80}, {1100, 180});
    for (int i = 0; i < kStars; ++i) {
        popup->emotionSprites.push_back(engine::Resources::LoadSprite(std::string(kArt) + "emotion_" + std::to_string(i + 1)));
        // The centres run from -400 to 400 in steps of 200; stars 170 wide leave gaps of 30.
        auto* star = UiBuild::Child(row, "Star" + std::to_string(i + 1), {float(i - 2) * 200, 0}, {170, 170});
        popup->stars.emplace_back(UiBuild::AddImage(star, {1, 0.85f, 0.3f, 1}));
    }
    popup->rateButton = PopupFrame::AddButton(window, "rateButton", {0, -360}, "Rate");
    engine::Ref<PopupRate> self(popup);
    popup->rateButton->onClick.AddPersistentListener([self] {
        if (self) self->OnRateClick();
    });
    return root;
}

// Names and prefix must match the paths BuildPopupRate loads; the faces are numbered from 1, so
// emotion_1 lands at index 0 of emotionSprites.
void RegisterRateArt() {
    for (const char* name : {"star_default", "star_rated"})
        engine::Resources::RegisterSprite(std::string(kArt) + name, engine::Sprite{name, "", {170, 170}});
    for (int i = 1; i <= kStars; ++i)
        engine::Resources::RegisterSprite(std::string(kArt) + "emotion_" + std::to_string(i),
                                          engine::Sprite{"emotion_" + std::to_string(i), "", {260, 260}});
}

}  // namespace

void RegisterPopupRateTemplate() {
    RegisterRateArt();
    engine::Resources::Register("_Popups/PopupRate", BuildPopupRate);
}

}  // namespace Kestrune
