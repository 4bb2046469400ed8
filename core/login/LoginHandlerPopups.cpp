// The login handler's popups: the login popup with its social-login wiring, the new name after a
// taken one, and the social login itself.
#include "core/controller/GameController.h"
#include "core/hooks/AnswerHooks.h"
#include "core/login/AccountPopups.h"
#include "core/login/LoginHandler.h"
#include "core/login/PopupLogin.h"
#include "core/login/PopupPlayerName.h"
#include "core/login/PopupSignup.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/services/Services.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

// ProfileRecord needs the id and the e-mail, so both have to stay in this field list.
constexpr const char* kProfilePath = "/me?fields=id,name,email";

engine::services::ISocialLogin& Sdk() { return engine::services::Services::Current().SocialLogin(); }

// The flag is kept as the text "true", the counterpart of the "false" that
// WipeSavedLoginAndRestart writes.
void StoreComicsCompleted() {
    engine::Prefs& prefs = Preferences::Current();
    prefs.SetString("ComicsCompleted", "true");
    prefs.Save();
}

// A FULL record of the social profile: its e-mail, and its id hashed as the password.
std::shared_ptr<LoginData> ProfileRecord(const FacebookMailGetter& profile) {
    // The id takes the same hashing path as a typed password. If the profile has no e-mail,
    // LoginSender won't send this record: it falls back to the saved login or opens the login
    // popup.
    auto record = std::make_shared<LoginData>(profile.email, profile.id, LoginType::FULL);
    record->PlayerWay = Player::Instance().playerWay;
    return record;
}

}  // namespace

void LoginHandler::OpenNewNamePopup() {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    engine::Ref<LoginHandler> self(this);
    scene->OpenPopup<PopupPlayerName>("PopupPlayerName", [self](PopupPlayerName* popup) {
        if (!popup || !self) return;
        // The click handlers hold a checked reference, since the popup may be gone by the time one
        // of them runs.
        engine::Ref<PopupPlayerName> name(popup);
        if (popup->OkButton) {
            // Listeners added earlier are dropped first, so that a press doesn't run an older
            // action beside this step.
            popup->OkButton->onClick.RemoveAllListeners();
            popup->OkButton->onClick.AddListener([self, name] {
                if (self && name) self->NewNameStep(name.Get());
            });
        }
        if (popup->SignUpButton) {
            popup->SignUpButton->onClick.RemoveAllListeners();
            popup->SignUpButton->onClick.AddListener([name] {
                if (!name) return;
                // The scene is looked up at the click, not captured, because the current one may
                // have changed since the popup opened.
                if (BaseScene* current = GameController::Instance().scene())
                    current->OpenPopup<PopupSignup>("PopupSignup", [](PopupSignup* signup) {
                        if (signup) signup->signUpVariant = SignUpVariants::NewPlayer_to_NewAccount;
                    });
                name->Close();
            });
            // The button's parent is switched off rather than the button alone, so whatever else
            // sits in it disappears too.
            if (engine::GameObject* holder = AccountPopups::HolderOf(popup->SignUpButton.Get())) holder->SetActive(false);
        }
    });
}

// Puts the typed name into the last login record and sends that record again. The popup must not
// be null; its parts may be.
void LoginHandler::NewNameStep(PopupPlayerName* popup) {
    // Hidden from the first press on, also when the name is then refused, so the player can no
    // longer leave through this button.
    if (popup->CloseButton) popup->CloseButton->gameObject()->SetActive(false);
    std::string name = popup->PlayerName ? popup->PlayerName->text() : std::string();
    // A refused name returns before the popup closes, which leaves it open for another entry.
    if (!AccountPopups::IsNameAccepted(name)) {
        popup->ShowNameRefused();
        return;
    }
    if (!_loginData) return;
    _loginData->PlayerName = name;
    _loginData->PlayerWay = Player::Instance().playerWay;
    // Because a step is passed, Send doesn't load "City" on success; FirstStartTutor takes over
    // instead.
    LoginSender(_loginData, [](bool success) {
        if (!success) return;
        StoreComicsCompleted();
        AnswerHooks::FirstStartTutor();
    });
    // Closes without waiting for the answer. If the new name is taken as well, the
    // EXIST_PLAYER_NAME reaction opens a fresh popup.
    popup->Close();
}

void LoginHandler::OpenLoginPopup(SocialWiring wiring, std::optional<std::string> answerName, bool queued) {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("LoginHandler: no current scene for the login popup");
        return;
    }
    engine::Ref<LoginHandler> self(this);
    // The popup may appear much later when queued, so the wiring and the name are captured by
    // value and the handler is checked again.
    std::function<void(PopupLogin*)> wire = [self, wiring, answerName](PopupLogin* popup) {
        if (popup && self) self->WireSocialLogin(popup, wiring, answerName);
    };
    if (queued)
        scene->OpenPopupUsingQue<PopupLogin>("PopupLogin", std::move(wire));
    else
        scene->OpenPopup<PopupLogin>("PopupLogin", std::move(wire));
}

void LoginHandler::WireSocialLogin(PopupLogin* popup, SocialWiring wiring, std::optional<std::string> answerName) {
    engine::Log::Write("Situation for FULL LOGIN");
    // A popup without this button is left as it is and still works for a login by e-mail.
    if (!popup->loginFacebookButton) return;
    engine::GameObject* button = popup->loginFacebookButton->gameObject();
    engine::GameObject* holder = AccountPopups::HolderOf(popup->loginFacebookButton.Get());
    // After an alert the button's parent is shown or hidden, in the other cases the button itself.
    // The button also stands in when there is no parent.
    engine::Ref<engine::GameObject> shown(wiring == SocialWiring::AfterAlert && holder ? holder : button);
    if (Sdk().IsInitialized()) {
        shown->SetActive(Sdk().IsInitialized() && Player::_gameConfiguration->Platform != "WebGL");
    } else {
        // Visibility is settled when the initialisation reports back, and the popup may have been
        // destroyed by then, hence the check.
        Sdk().Initialize([shown] {
            if (shown) shown->SetActive(Sdk().IsInitialized());
        });
    }
    engine::Ref<LoginHandler> self(this);
    engine::Ref<PopupLogin> login(popup);
    // The listener is added without clearing earlier ones, so wiring the same popup twice would
    // send two logins for one click.
    popup->loginFacebookButton->onClick.AddListener([self, login, wiring, answerName] {
        if (!self) return;
        AfterLogin after = SocialAfterLogin(login.Get());
        if (!Sdk().IsLoggedIn()) {
            // The empty string counts as a given name, so FbLogin sends "" and doesn't fall back
            // to the player's name. This path also asks for a new account, unlike the one below.
            self->FbLogin("", std::move(after), false);
            return;
        }
        self->RequestProfile([self, wiring, answerName, after](const FacebookMailGetter& profile) {
            if (!self) return;
            auto record = ProfileRecord(profile);
            record->newAccount = false;
            record->newPlayer = false;
            // With ExistingAccount and the answer's name "Ana" the record carries "Ana"; without
            // an answer's name it carries the current player's. NoSavedLogin leaves the name
            // unset.
            if (wiring != SocialWiring::NoSavedLogin)
                record->PlayerName = answerName ? *answerName : Player::Instance().playerName();
            self->LoginSender(record, after);
        });
    });
}

void LoginHandler::FbLogin(std::optional<std::string> playerName, AfterLogin afterLogin, bool newPlayer) {
    engine::Ref<LoginHandler> self(this);
    auto withProfile = [self, playerName, afterLogin, newPlayer](const FacebookMailGetter& profile) {
        if (!self) return;
        auto record = ProfileRecord(profile);
        // Only a missing name is replaced by the player's own; an empty one is sent as it is.
        record->PlayerName = playerName ? *playerName : Player::Instance().playerName();
        record->newAccount = true;
        record->newPlayer = newPlayer;
        self->LoginSender(record, afterLogin);
    };
    if (Sdk().IsLoggedIn()) {
        engine::Log::Write("FB is Logged in we and API");
        RequestProfile(std::move(withProfile));
        return;
    }
    engine::Log::Write("FB NOT logded IN we go Login  and API");
    // The login result isn't read here. Whether there is a profile to go on with is decided in
    // RequestProfile.
    Sdk().LogIn({"public_profile", "email"}, [self, withProfile](const engine::services::SocialLoginResult&) {
        if (self) self->RequestProfile(withProfile);
    });
}

void LoginHandler::RequestProfile(std::function<void(const FacebookMailGetter&)> withProfile) {
    Sdk().RequestProfile(kProfilePath, [withProfile = std::move(withProfile)](
                                           const engine::services::SocialProfileResult& result) {
        // Without a readable profile there is nothing to log in with.
        std::shared_ptr<FacebookMailGetter> profile =
            result.success ? IOManager::LoadJSONString<FacebookMailGetter>(result.json) : nullptr;
        // withProfile isn't called in this case, so the after-login step it holds doesn't run
        // either and an open login popup stays as it is.
        if (!profile) {
            engine::Log::Write("LoginHandler: the social profile could not be read; no login sent");
            return;
        }
        withProfile(*profile);
    });
}

// Builds the step that both social login paths pass to LoginSender. Since Send loads "City" only
// for logins without a step, this one has to load it itself.
LoginHandler::AfterLogin LoginHandler::SocialAfterLogin(PopupLogin* popup) {
    engine::Ref<PopupLogin> login(popup);
    return [login](bool success) {
        // After a failure the popup stays open for another try.
        if (!success) return;
        StoreComicsCompleted();
        GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
        // The popup may already be gone, for instance closed by the player while the request was
        // running.
        if (login) login->Close();
    };
}

}  // namespace Kestrune
