/*
 * Connects the settings controls to the configuration, the account and the server. The template
 * builder only lays out the widgets; Start puts the stored values into them and attaches the
 * listeners. Sound and effect changes go straight to the configuration, while an avatar change
 * passes through a request, a grid popup and a second request, with handles tested on the way
 * because a popup may be gone by then. The account part shows one of two states, and both ways out
 * of the account erase the saved login data, end the session and load the Loading scene.
 */
#include "core/popups/PopupSettings.h"

#include <boost/describe/enum_from_string.hpp>

#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/ChatHooks.h"
#include "core/login/Credentials.h"
#include "core/login/PopupPlayerName.h"
#include "core/login/PopupSignup.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupOneButton.h"
#include "core/popups/PopupSelectFromGrid.h"
#include "engine/log/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/ToggleGroup.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "records/LoginRecords.h"

using Kestrune::GameController;
using Kestrune::Player;

namespace {

std::string Translate(const std::string& key) { return GameController::Instance().GetTranslate(key); }

// Dereferenced without a test, so the player's configuration must exist before the popup starts.
Kestrune::GameConfiguration& Config() { return *Player::_gameConfiguration; }

// Leaves the button with exactly one listener added here, however often it is called. The sign-up
// button and the grid's select button rely on this: their action changes, and an old one left in
// place would run along with the new one. A null button is ignored, so templates may omit buttons.
void ReplaceClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// A missing or unreadable text counts as a device login.
LoginType SavedLoginType() {
    const std::string name = Kestrune::Preferences::Current().GetString("loginType");
    LoginType type = LoginType::FAST;
    // The text must match an enumerator's name exactly: "FULL" is accepted, "full" falls back to
    // FAST.
    if (name.empty() || !boost::describe::enum_from_string(name.c_str(), type)) return LoginType::FAST;
    return type;
}

// Leaving the account ends the session too: requests must not go out with the old session id,
// and the chat must not keep speaking for a player who is gone.
void EndSession() {
    Player& player = Player::Instance();
    player.SessionId.clear();
    player.isLoggedIn = false;
    Kestrune::ChatHooks::CloseChat();
}

// Removes the email from the preferences and the password hash from the credentials store. It
// neither touches loginType, which the two callers treat differently, nor saves the preferences,
// so a caller has to call Save afterwards.
void ForgetCredentials() {
    engine::Prefs& prefs = Kestrune::Preferences::Current();
    prefs.SetString("ComicsCompleted", "true");
    prefs.DeleteKey("email");
    Kestrune::Credentials::Current().Delete("passHash");
}

}  // namespace

// Prefers the scene the popup was given and falls back to the controller's current one. The result
// can be null, and callers test it before opening a popup or touching the music.
BaseScene* PopupSettings::OwningScene() const {
    return parentScene ? parentScene.Get() : GameController::Instance().scene();
}

void PopupSettings::Start() {
    Popup::Start();
    WireSounds();
    WireSwitches();
    WireLinks();
    // The version goes on a second line through the rich text break.
    if (versionText) versionText->SetText("Version <br>" + Config().GameClientVersion());
    WireRename();
    engine::Ref<PopupSettings> self(this);
    ReplaceClick(changeAavtarButton.Get(), [self] {
        if (self) self->ShowAvatars();
    });
    // Reads the saved login once, here, so a login change made while the popup is open does not
    // alter what it shows.
    PopulateAccountInfo();
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            // The test keeps a second click from calling Close again on a popup that is already
            // closed.
            if (self && !self->IsClosed()) self->Close();
        });
}

void PopupSettings::WireSounds() {
    engine::Ref<PopupSettings> self(this);
    if (auto* music = musicSlider.Get()) {
        // The stored level is shown without notifying, so opening the popup does not count as a
        // change and write the value back.
        music->SetValueWithoutNotify(Config().MusicSoundLevel());
        music->onValueChanged.RemoveAllListeners();
        music->onValueChanged.AddListener([self](float value) {
            // The level is stored first and needs no popup; the handle is used just to find the
            // scene whose music is playing, so the change is heard at once.
            Config().SetMusicSoundLevel(value);
            BaseScene* scene = self ? self->OwningScene() : nullptr;
            if (scene && scene->sceneMusic) scene->sceneMusic->volume = value;
        });
    }
    if (auto* sound = soundSlider.Get()) {
        sound->SetValueWithoutNotify(Config().EffectsSoundsLevel());
        sound->onValueChanged.RemoveAllListeners();
        // Effects have no running source to adjust here, so storing the level is all this listener
        // does, and it needs no handle to the popup.
        sound->onValueChanged.AddListener([](float value) { Config().SetEffectsSoundsLevel(value); });
    }
}

void PopupSettings::WireSwitches() {
    if (auto* cards = cardsAnimationToggle.Get()) {
        // As with the sliders, the switch takes its stored state silently before its listener is
        // attached.
        cards->SetIsOnWithoutNotify(Config().CardEffects());
        cards->onValueChanged.RemoveAllListeners();
        cards->onValueChanged.AddListener([](bool on) { Config().SetCardEffects(on); });
    }
    if (auto* battle = battleEffectsToggle.Get()) {
        battle->SetIsOnWithoutNotify(Config().BattleEffects());
        battle->onValueChanged.RemoveAllListeners();
        battle->onValueChanged.AddListener([](bool on) { Config().SetBattleEffects(on); });
    }
}

void PopupSettings::WireLinks() {
    // The link is looked up at the click, not when the button is wired, so settings that arrive in
    // between are used.
    ReplaceClick(facebookButton.Get(), [] {
        engine::services::Services::Current().Device().OpenURL(Kestrune::ClientSettings::Current().facebookPageLink);
    });
    ReplaceClick(vkButton.Get(), [] {
        engine::services::Services::Current().Device().OpenURL(Kestrune::ClientSettings::Current().vkPageLink);
    });
}

void PopupSettings::WireRename() {
    engine::Ref<PopupSettings> self(this);
    ReplaceClick(changeNameButton.Get(), [self] {
        BaseScene* scene = GameController::Instance().scene();
        if (!self || !scene) return;
        scene->OpenPopup<PopupPlayerName>("PopupPlayerName", [](PopupPlayerName* rename) {
            if (!rename) return;
            rename->PopulatePaidChangeName();
            if (auto* close = rename->CloseButton.Get()) {
                // The close button is switched on and wired here, which lets the player leave the
                // paid rename without finishing it.
                close->gameObject()->SetActive(true);
                // The raw pointer is good for this callback only; the click comes later, when the
                // popup may be gone, so the listener holds a handle it can test.
                engine::Ref<PopupPlayerName> renameRef(rename);
                close->onClick.AddListener([renameRef] {
                    if (renameRef && !renameRef->IsClosed()) renameRef->Close();
                });
            }
        });
    });
}

// Asks the server for the avatars first and opens the grid when the answer arrives; without an
// answer no grid opens. The settings popup is tested again at both steps, since the player can
// close it while waiting. The answer is captured as a shared pointer, which keeps the avatar list
// alive until the grid is filled.
void PopupSettings::ShowAvatars() {
    engine::Ref<PopupSettings> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<AllAvatarsResponse>(
        "/api/ShowPlayerAvatars", std::make_shared<SimpleData>(), [self](std::shared_ptr<AllAvatarsResponse> answer) {
            BaseScene* scene = self ? self->OwningScene() : nullptr;
            if (!scene || !answer) return;
            scene->OpenPopup<PopupSelectFromGrid>("PopupSelectFromGrid", [self, answer](PopupSelectFromGrid* grid) {
                if (grid && self) self->FillAvatarGrid(*grid, answer);
            });
        });
}

// Choosing takes two clicks: a tile click gives the select button its action, and the select click
// sends the request. Until a tile is clicked the select button has no action from here. Clicking
// tile A and then tile B replaces the first action, so just B is sent.
void PopupSettings::FillAvatarGrid(PopupSelectFromGrid& grid, const std::shared_ptr<AllAvatarsResponse>& answer) {
    if (grid.title) grid.title->SetText(Translate("Player's Avatars"));
    if (grid.description)
        grid.description->SetText(Translate("Increase your level and find more cards to open access to new avatars"));
    engine::Ref<PopupSelectFromGrid> gridRef(&grid);
    for (const Avatar& avatar : answer->Avatars) {
        engine::GameObject* tile = grid.AddAvatarTile(avatar);
        auto* click = tile ? tile->GetComponent<engine::Button>() : nullptr;
        // A tile that could not be made, or that carries no button, is passed over and the
        // remaining avatars are still added.
        if (!click) continue;
        // The avatar is copied into the listener, because the loop's reference points into the
        // answer, which may be released before the click.
        click->onClick.AddListener([gridRef, avatar] {
            engine::Button* select = gridRef ? gridRef->selectButton.Get() : nullptr;
            ReplaceClick(select, [gridRef, avatar] {
                auto data = std::make_shared<ChangeAvatarData>();
                data->avatar = avatar;
                Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
                    "/api/ChangePlayerAvatar", data, [gridRef](std::shared_ptr<EmptyResponse> changed) {
                        // A refused change, or one without the new avatar, keeps the grid open to
                        // choose again; the common handling has shown the error.
                        const bool success =
                            changed && Kestrune::IOManager::ReadBooleanText(changed->Success).value_or(false);
                        if (!success || !changed->Player || changed->Player->Avatar.graphicPartName.empty()) return;
                        // The picture comes from the player record in the answer, not from the
                        // tile chosen, so the client shows what the server stored. It is set even
                        // if the grid has been closed in the meantime.
                        Player::Instance().SetAvatarPicture(changed->Player->Avatar.graphicPartName);
                        if (gridRef && !gridRef->IsClosed()) gridRef->Close();
                    });
            });
        });
    }
}

void PopupSettings::PopulateAccountInfo() {
    const std::string email = Kestrune::Preferences::Current().GetString("email");
    // Both conditions are needed. After SwitchAccount, for example, loginType is FULL but the
    // email has been deleted, so the popup shows the unregistered state until an email is saved
    // again.
    if (SavedLoginType() == LoginType::FULL && !email.empty()) ShowRegistered(email);
    else ShowNotRegistered();
}

// Turns the sign-up button into the logout button: text, picture and action change together.
// ShowNotRegistered sets the same parts the other way, so a part added to one of them belongs in
// the other too.
void PopupSettings::ShowRegistered(const std::string& email) {
    if (loginButton) loginButton->gameObject()->SetActive(false);
    if (loginStatusText) loginStatusText->SetText(Translate("You are logged in with") + " <br>" + email);
    if (signUpButtonText) signUpButtonText->SetText(Translate("LogOut"));
    if (signUpButton)
        if (auto* image = signUpButton->GetComponent<engine::Image>()) image->sprite = spriteLogout;
    // LogOut needs no popup object, so the listener captures nothing.
    ReplaceClick(signUpButton.Get(), [] { LogOut(); });
}

// Shows the login button again, explains why registering is useful, and gives the two buttons
// their actions: signing up keeps the current player, logging in leaves it behind after a warning.
void PopupSettings::ShowNotRegistered() {
    if (loginButton) loginButton->gameObject()->SetActive(true);
    if (loginStatusText)
        loginStatusText->SetText(
            Translate("You can register your account with the email to save the progress in the game in case of "
                      "changing the mobile device or reinstalling the game."));
    if (signUpButtonText) signUpButtonText->SetText(Translate("SIGN UP"));
    if (signUpButton)
        if (auto* image = signUpButton->GetComponent<engine::Image>()) image->sprite = spriteSignIn;
    engine::Ref<PopupSettings> self(this);
    ReplaceClick(signUpButton.Get(), [self] {
        BaseScene* scene = self ? self->OwningScene() : nullptr;
        if (!scene) return;
        engine::Log::Write("OPENSIGNUP");
        scene->OpenPopup<PopupSignup>("PopupSignup", [](PopupSignup* signup) {
            if (!signup) return;
            // The name is filled in from the current player and locked, since this sign-up is for
            // the player already in the game and not for a new one.
            if (auto* name = signup->usernameInputField.Get()) {
                name->SetText(Player::Instance().playerName());
                name->readOnly = true;
                name->interactable = false;
            }
            signup->signUpVariant = SignUpVariants::LinkPlayer_to_NotExist_Account;
        });
    });
    ReplaceClick(loginButton.Get(), [self] {
        BaseScene* scene = self ? self->OwningScene() : nullptr;
        if (!scene) return;
        // The colour tags stay outside the translated text, so the lookup key is the plain
        // sentence.
        const std::string message =
            "<color=red>" +
            Translate("This character is not registered, in case of continuation of his data will be lost! Want to "
                      "continue?") +
            "</color>";
        // SwitchAccount is passed as the alert's action and not called directly, because it
        // discards the saved login.
        Kestrune::OpenOneButtonAlert(*scene, "PopupOneButton", {.message = message, .buttonText = Translate("Continue")},
                                     [](PopupOneButton&) { SwitchAccount(); });
    });
}

// Without loginType the next read through SavedLoginType gives FAST, a device login. The order
// matters: the preferences are saved after the last change to them, and the session is ended
// before the Loading scene starts, so it does not begin with the old session id.
void PopupSettings::LogOut() {
    engine::Prefs& prefs = Kestrune::Preferences::Current();
    prefs.DeleteKey("loginType");
    ForgetCredentials();
    prefs.Save();
    EndSession();
    GameController::Instance().LoadScene("Loading", engine::LoadSceneMode::Single);
}

// Differs from LogOut in one point: loginType is set to FULL instead of being deleted, so the next
// start finds a full login with no email or password hash saved.
void PopupSettings::SwitchAccount() {
    engine::Prefs& prefs = Kestrune::Preferences::Current();
    prefs.SetString("loginType", "FULL");
    ForgetCredentials();
    prefs.Save();
    EndSession();
    // Single mode replaces the open scene instead of loading on top of it.
    GameController::Instance().LoadScene("Loading", engine::LoadSceneMode::Single);
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, float fontSize = 44) {
    return ui::AddText(ui::Child(parent, name, at, size), text, fontSize);
}

engine::Slider* VolumeSlider(engine::GameObject* parent, const char* name, engine::Vector2 at) {
    auto* track = ui::Child(parent, name, at, {600, 60});
    ui::AddImage(track, {0.1f, 0.1f, 0.1f, 1});
    auto* slider = track->AddComponent<engine::Slider>();
    // The slider drives two parts: the fill, which is stretched over the track, and the handle,
    // which at 80 high stands out 10 units above and below the 60 high track.
    auto* fill = ui::Stretched(track, "Fill");
    ui::AddImage(fill, {0.2f, 0.7f, 0.2f, 1}, false);
    slider->fillRect = fill->rectTransform();
    auto* handle = ui::Child(track, "Handle", {0, 0}, {60, 80});
    ui::AddImage(handle, engine::Color::white(), false);
    slider->handleRect = handle->rectTransform();
    // The range of 0 to 1 fits the music listener, which passes the slider's value unchanged as
    // the source's volume.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

engine::Toggle* Switch(engine::GameObject* parent, const char* name, engine::Vector2 at, const char* label) {
    auto* go = ui::Child(parent, name, at, {600, 110});
    ui::AddImage(go, ui::kButton);
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* mark = ui::Child(go, "Checkmark", {-240, 0}, {80, 80});
    // The toggle shows this image while it is on. The mark spans -280 to -200 and the label -170
    // to 290, so the two do not overlap.
    toggle->graphic = ui::AddImage(mark, engine::Color::white(), false);
    Label(go, "Label", {60, 0}, {460, 100}, label, 40);
    return toggle;
}

// Positions count from the centre of a 1300 by 2200 window, so y runs from 1100 at the top to
// -1100 at the bottom. The labels here are the starting texts; the login status and the version
// stay empty until Start fills them.
engine::GameObject* BuildPopupSettings() {
    auto* root = engine::GameObject::CreateUI("PopupSettings");
    auto* popup = root->AddComponent<PopupSettings>();
    auto* window = PopupFrame::Build(popup, root, {1300, 2200});
    Label(window, "Title", {0, 1000}, {1000, 120}, "Settings", 64);
    Label(window, "MusicLabel", {-450, 820}, {300, 80}, "Music");
    popup->musicSlider = VolumeSlider(window, "MusicSlider", {150, 820});
    Label(window, "SoundLabel", {-450, 700}, {300, 80}, "Sounds");
    popup->soundSlider = VolumeSlider(window, "SoundSlider", {150, 700});
    popup->cardsAnimationToggle = Switch(window, "CardsAnimationToggle", {0, 560}, "Card effects");
    popup->battleEffectsToggle = Switch(window, "BattleEffectsToggle", {0, 420}, "Battle effects");
    popup->facebookButton = PopupFrame::AddButton(window, "FacebookButton", {-300, 250}, "Facebook");
    popup->vkButton = PopupFrame::AddButton(window, "VkButton", {300, 250}, "VK");
    popup->changeNameButton = PopupFrame::AddButton(window, "ChangeNameButton", {-300, 70}, "Change name");
    popup->changeAavtarButton = PopupFrame::AddButton(window, "ChangeAvatarButton", {300, 70}, "Avatar");
    popup->languageButton = PopupFrame::AddButton(window, "LanguageButton", {0, -110}, "Language");
    popup->loginStatusText = Label(window, "LoginStatusText", {0, -330}, {1150, 220}, "", 40);
    // AddButton hands the label back through a plain pointer, while the popup keeps a handle, so a
    // local variable passes it on.
    engine::Text* signUpLabel = nullptr;
    popup->signUpButton = PopupFrame::AddButton(window, "SignUpButton", {-300, -560}, "SIGN UP", &signUpLabel);
    popup->signUpButtonText = signUpLabel;
    popup->loginButton = PopupFrame::AddButton(window, "LoginButton", {300, -560}, "Log in");
    // The two pictures of the sign-up button; ShowNotRegistered uses the first and ShowRegistered
    // the second.
    popup->spriteSignIn = std::make_shared<engine::Sprite>(engine::Sprite{"SignIn", "", {100, 100}});
    popup->spriteLogout = std::make_shared<engine::Sprite>(engine::Sprite{"Logout", "", {100, 100}});
    popup->versionText = Label(window, "VersionText", {0, -950}, {1000, 120}, "", 36);
    popup->closeButton = PopupFrame::AddButton(window, "CloseButton", {560, 1030}, "X");
    return root;
}

}  // namespace

void RegisterSettingsTemplates() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupSettings", [] { return BuildPopupSettings(); });
    // The grid popup is registered here as well, because the avatar button opens it by name.
    RegisterPopupSelectFromGridTemplate();
}

}  // namespace Kestrune
