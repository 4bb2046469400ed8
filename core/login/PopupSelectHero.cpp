#include "core/login/PopupSelectHero.h"

#include <array>
#include <string>

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

void PopupSelectHero::ConfirmButtonPressed(int choosedCard) {
    engine::Log::Write("Hero selected: " + std::to_string(choosedCard));
    auto& prefs = Kestrune::Preferences::Current();
    prefs.SetInt("PlayerWay", choosedCard);
    prefs.Save();
    Kestrune::Player::Instance().playerWay = choosedCard;
    Close();
}

namespace Kestrune {
namespace {

using UiBuild::AddImage;
using UiBuild::AddText;
using UiBuild::Child;

// The starter heroes offered, by card type id: one of each of three fractions.
constexpr std::array<int, 3> kHeroes = {101, 102, 104};

engine::GameObject* BuildPopupSelectHero() {
    auto* root = engine::GameObject::CreateUI("PopupSelectHero");
    root->rectTransform()->Stretch();
    AddImage(root, {0, 0, 0, 0.7f});  // takes the clicks meant for what lies behind
    auto* popup = root->AddComponent<PopupSelectHero>();
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = Child(root, "Window", {0, 0}, {1320, 1500});
    AddImage(window, {0.16f, 0.13f, 0.11f, 1});
    AddText(Child(window, "Title", {0, 620}, {1200, 140}), "Choose your hero", 72);
    engine::Ref<PopupSelectHero> self(popup);
    for (size_t i = 0; i < kHeroes.size(); ++i) {
        const int hero = kHeroes[i];
        auto* go = Child(window, "Hero" + std::to_string(hero), {-420.0f + 420.0f * float(i), -40}, {380, 900});
        AddImage(go, {0.55f, 0.36f, 0.12f, 1});
        AddImage(Child(go, "Picture", {0, 80}, {340, 640}), engine::Color::white(), false);
        auto* button = go->AddComponent<engine::Button>();
        button->onClick.AddPersistentListener([self, hero] {
            if (self) self->ConfirmButtonPressed(hero);
        });
    }
    return root;
}

}  // namespace

void RegisterPopupSelectHeroTemplate() { engine::Resources::Register("_Popups/PopupSelectHero", BuildPopupSelectHero); }

}  // namespace Kestrune
