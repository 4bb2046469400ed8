#pragma once
// The settings popup ("_Popups/PopupSettings"): music and sound volumes, the card-effect and
// battle-effect switches (each saved in the preferences as it changes), the game's social pages,
// the client version, the paid rename, the avatar choice through the server and the account panel
// (sign up, log out, or log in with another account). It fills itself once, when first shown;
// the account panel does not change while it is open, since a log-out or an account switch leaves
// the scene. Main loop only.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "records/ProfileRecords.h"

class PopupSelectFromGrid;

class PopupSettings : public Popup {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Toggle> cardsAnimationToggle;
    engine::Ref<engine::Toggle> battleEffectsToggle;
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> vkButton;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Button> changeNameButton;
    engine::Ref<engine::Button> changeAavtarButton;
    engine::Ref<engine::Text> loginStatusText;
    engine::Ref<engine::Button> signUpButton;
    engine::Ref<engine::Text> signUpButtonText;
    engine::Ref<engine::Button> loginButton;
    engine::SpritePtr spriteSignIn;
    engine::SpritePtr spriteLogout;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> languageButton;  // no behaviour of the popup's own

    void Start() override;

    // The registered or the not-registered form of the account panel, from "loginType" and "email".
    void PopulateAccountInfo();
    // Asks the server for the player's avatars and opens the grid of them.
    void ShowAvatars();

    // Log-out: forgets the saved login and the session and restarts at "Loading".
    static void LogOut();
    // Log in with another account: a FULL login without credentials, then "Loading".
    static void SwitchAccount();

private:
    void WireSounds();
    void WireSwitches();
    void WireLinks();
    void WireRename();
    void FillAvatarGrid(PopupSelectFromGrid& grid, const std::shared_ptr<AllAvatarsResponse>& answer);
    void ShowRegistered(const std::string& email);
    void ShowNotRegistered();
    BaseScene* OwningScene() const;
};

namespace Kestrune {
// "_Popups/PopupSettings" and "_Popups/PopupSelectFromGrid".
void RegisterSettingsTemplates();
}  // namespace Kestrune
