/*
 * Sends login records and turns the answers into session state, a saved login or an error
 * reaction. LoginSender chooses the record, keeps it in _loginData and passes it to Send, which
 * posts it. The answer reaches HandleResponse before the callback given in Send, so the session
 * and identity are set by the time the after-login step and isLoginDone run. StoreSavedLogin and
 * several reactions work on _loginData, so it has to stay the record that the answer belongs to.
 */
#include "core/login/LoginHandler.h"

#include <algorithm>
#include <cctype>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/login/Credentials.h"
#include "core/login/PopupLogin.h"
#include "core/login/PopupSignup.h"
#include "core/net/IOManager.h"
#include "core/popups/OneButtonAlert.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/services/Services.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

std::string Translate(const std::string& key) { return GameController::Instance().GetTranslate(key); }

// The text has to equal an enumerator's name exactly; anything else gives nullopt, which the
// callers treat as an error without a reaction.
std::optional<LoginErrors> LoginErrorNamed(const std::string& text) {
    LoginErrors code{};
    if (!boost::describe::enum_from_string(text.c_str(), code)) return std::nullopt;
    return code;
}

// Text that can't be read as a boolean counts as a failed login.
bool ReadsTrue(const std::string& success) { return IOManager::ReadBooleanText(success).value_or(false); }

// Every error code of LoginErrors has its reaction in React.
bool HasOwnReaction(const LoginResponse& answer) {
    return answer.error && LoginErrorNamed(answer.error->error).has_value();
}

// Empty text is blank too, since all_of holds for an empty range. The characters are taken as
// unsigned because isspace is undefined for negative values, which UTF-8 bytes can be in a plain
// char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LoginHandler::Awake() {
    // When the answer brought a player block, ApplySuccess has already set its name, so the event
    // carries the new name and not the one from before the login.
    isLoginDone.AddListener([](bool success) {
        if (!success) return;
        if (Metric* metric = GameController::Instance().metric.Get())
            metric->SendSimpleEvent("LoginWithName " + Player::Instance().playerName());
    });
}

void LoginHandler::LoginSender(std::shared_ptr<LoginData> data, AfterLogin afterLoginInstructions) {
    // A null record becomes a device login, so the lines below can use data freely.
    if (!data) data = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FAST);
    _loginData = data;
    _loginType = data->Type;
    // An empty e-mail is treated like a missing one: a FULL record with "" goes on to the saved
    // login below.
    if (data->Type == LoginType::FAST || (data->Type == LoginType::FULL && data->email && !data->email->empty())) {
        Send(std::move(data), std::move(afterLoginInstructions));
        return;
    }
    if (data->Type == LoginType::FULL && CheckSaveData()) {
        // Replaces the record that came without an e-mail, so that a later reaction or
        // StoreSavedLogin works on the one really sent.
        _loginData = std::make_shared<LoginDataFromLocalSave>(Preferences::Current().GetString("email"),
                                                              Credentials::Current().Get("passHash"), LoginType::FULL);
        Send(_loginData, std::move(afterLoginInstructions));
        return;
    }
    // The after-login step is dropped on this path: no request goes out, so there is no outcome to
    // report.
    OpenLoginPopup(SocialWiring::NoSavedLogin, std::nullopt);
}

void LoginHandler::Send(std::shared_ptr<LoginData> data, AfterLogin afterLogin) {
    // The answer may come after this handler is gone, so the callback tests the reference before
    // it touches the handler.
    engine::Ref<LoginHandler> self(this);
    // No answer to go on: a caller's popup stays for another try; the start-up has nothing to
    // press but the alert that starts over.
    auto noAnswer = [afterLogin] {
        if (afterLogin) afterLogin(false);
        else IOManager::OpenStartOverAlert();
    };
    // noAnswer has taken its own copy of afterLogin above. Moving afterLogin into the answer
    // callback has to come after that copy, or a connection failure would find it empty and open
    // the start-over alert for a caller that has a step.
    IOManager::Instance().SendNewRequest<LoginResponse>(
        "api/Login", std::move(data), [self, afterLogin = std::move(afterLogin)](std::shared_ptr<LoginResponse> answer) {
            bool success = ReadsTrue(answer->Success);
            if (afterLogin) afterLogin(success);
            if (self) self->isLoginDone.Invoke(success);
            if (success && !afterLogin) GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
            // Without an after-login step no screen of the caller waits for another try (the
            // start-up's "Loading" has nothing to press), and an error with no reaction of its own
            // got only the error popup: the login popup follows it.
            if (!success && !afterLogin && self && !HasOwnReaction(*answer))
                self->OpenLoginPopup(SocialWiring::AfterAlert, answer->PlayerName, true);
        },
        false, std::move(noAnswer));
}

void LoginHandler::HandleResponse(LoginResponse* data) {
    if (data == nullptr) return;
    // Success and error are looked at separately, so an answer that carries both is applied first
    // and then gets its reaction.
    if (ReadsTrue(data->Success)) ApplySuccess(*data);
    if (!data->error) return;
    // Other error texts are left to the common handling's error popup.
    if (auto code = LoginErrorNamed(data->error->error)) React(*code, *data);
}

void LoginHandler::ApplySuccess(const LoginResponse& data) {
    Player& player = Player::Instance();
    player.SessionId = data.SessionID;
    player.isLoggedIn = true;
    // The player block may be missing; the session and the saved login are still updated then,
    // while name, avatar, id and configuration stay as they were.
    const PlayerServerData* block = data.Player.get();
    if (block) player.SetPlayerName(block->Name);
    player.SetDefaultArmy(Preferences::Current().GetInt("defaultArmy", 0));
    if (block) {
        player.SetAvatarPicture(block->Avatar.graphicPartName);
        player.SetPlayerID(block->PlayerId);
        if (block->Config) {
            GameConfiguration& config = *Player::_gameConfiguration;
            const PleyerConfig& c = *block->Config;
            // A blank language would empty every server text: the current one stays.
            if (!IsBlank(c.Localization)) config.Localisation = c.Localization;
            config.ChatServerIP = c.ChatServerIP;
            config.ImprovementCardCostModifier = c.ImprovementCardCostModifier;
            config.ChatServerPort = c.ChatServerPort;
            config.ChangeNamePrice = c.ChangeNamePrice;
            // A level of zero or below means none was given: 0 becomes 10, while 3 stays 3.
            config.LoginOfferLevel = c.LoginOfferLevel > 0 ? c.LoginOfferLevel : 10;
        }
    }
    StoreSavedLogin();
}

void LoginHandler::StoreSavedLogin() {
    if (!_loginData) return;
    engine::Prefs& prefs = Preferences::Current();
    // A record without an e-mail overwrites the saved one with an empty string, and CheckSaveData
    // then reports no saved login.
    prefs.SetString("email", _loginData->email.value_or(""));
    // A device login has no hash: none is kept rather than an empty secret.
    const std::string hash = _loginData->passHash.value_or("");
    if (hash.empty()) Credentials::Current().Delete("passHash");
    else Credentials::Current().Set("passHash", hash);
    // "FAST" is the fallback for a type value that has no enumerator name.
    prefs.SetString("loginType", boost::describe::enum_to_string(_loginData->Type, "FAST"));
}

bool LoginHandler::CheckSaveData() {
    return !Preferences::Current().GetString("email").empty() && !Credentials::Current().Get("passHash").value_or("").empty();
}

void LoginHandler::OpenAlertDialog(const std::string& msg, const std::string& buttonText,
                                   std::function<void()> instructions) {
    BaseScene* scene = GameController::Instance().scene();
    // Without a scene the instructions are dropped, not run, so a follow-up such as the login
    // popup doesn't come either.
    if (!scene) {
        engine::Log::Write("LoginHandler: no current scene for the alert '" + msg + "'");
        return;
    }
    OpenOneButtonAlert(
        *scene, "PopupOneButton",
        {.title = Translate("ERROR"), .message = msg, .buttonText = buttonText.empty() ? "OK" : buttonText},
        [](PopupOneButton& popup) { popup.Close(); }, {.onClose = std::move(instructions)});
}

// The search for open popups happens now, when the alert is being made, and not when it closes. A
// name popup isn't looked for, so an alert raised over one still leads to the login popup.
std::function<void()> LoginHandler::LoginIfNoAccountPopup(std::optional<std::string> name) {
    // Typed into an account popup, the entry is fixed there; after an automatic login nothing else
    // is on screen, and the player would stay on the loading screen with nothing to press.
    const auto open = [](auto* popup) { return !popup->IsClosed(); };
    // The search can also find popups that have been closed but still exist, so each is asked
    // whether it is closed.
    const auto logins = engine::FindObjectsOfType<PopupLogin>();
    const auto signups = engine::FindObjectsOfType<PopupSignup>();
    if (std::any_of(logins.begin(), logins.end(), open) || std::any_of(signups.begin(), signups.end(), open))
        return {};
    engine::Ref<LoginHandler> self(this);
    return [self, name] {
        if (self) self->OpenLoginPopup(SocialWiring::AfterAlert, name);
    };
}

void LoginHandler::React(LoginErrors code, const LoginResponse& data) {
    engine::Ref<LoginHandler> self(this);
    switch (code) {
        case LoginErrors::PLAYER_ALREADY_LINKED_BY_DEVICE:
            if (!_loginData) return;
            // The same record goes out again with just this flag changed. No after-login step is
            // passed, so a success of the second login loads "City" from Send.
            _loginData->newPlayer = false;
            LoginSender(_loginData);
            return;
        case LoginErrors::EXIST_PLAYER_NAME:
            // The name popup waits for the alert to close, so the player reads the reason before
            // being asked for another name.
            OpenAlertDialog(Translate("Player with same name already exist. Please choose another name."), "OK",
                            [self] {
                                if (self) self->OpenNewNamePopup();
                            });
            return;
        case LoginErrors::PLAYER_ALREADY_LINKED_BY_ACCOUNT:
            OpenAlertDialog(Translate("This character is already linked to Account."), "OK", LoginIfNoAccountPopup(data.PlayerName));
            return;
        case LoginErrors::EXIST_PAIR_ACCOUNT_PASS:
            // No alert comes first here: the login popup opens at once with the answer's name.
            OpenLoginPopup(SocialWiring::ExistingAccount, data.PlayerName);
            return;
        case LoginErrors::NOT_EXIST_ACCOUNT:
            OpenAlertDialog(Translate("Account with this data isn't exist."), "OK", LoginIfNoAccountPopup(data.PlayerName));
            return;
        case LoginErrors::NOT_VALID_PAIR_ACCOUNT_PASS:
            OpenAlertDialog(Translate("Pair Account - Password is invalid."), "OK", LoginIfNoAccountPopup(data.PlayerName));
            return;
        case LoginErrors::ACCOUNT_IS_FULL:
            OpenAlertDialog(Translate("Reached the maximum number of characters for this account."), "OK", LoginIfNoAccountPopup(data.PlayerName));
            return;
        case LoginErrors::CAN_NOT_FIND_PLAYER:
            WipeSavedLoginAndRestart();
            return;
        case LoginErrors::NOT_ENOUGH_VERSION:
            OpenUpdatePopup();
            return;
        case LoginErrors::NOT_EXIST_PLAYER_BY_DEVICE:
        case LoginErrors::NOT_ENOUGH_PARAMS:
        case LoginErrors::SESSION_EXPIRED:
            // The enumerator's name itself is the message, for example "SESSION_EXPIRED", without
            // translation. Unlike the account alerts above, this one leads to the login popup even
            // when an account popup is open.
            OpenAlertDialog(boost::describe::enum_to_string(code, ""), "Ok", [self, name = data.PlayerName] {
                if (self) self->OpenLoginPopup(SocialWiring::AfterAlert, name);
            });
            return;
    }
}

void LoginHandler::OpenUpdatePopup() {
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) return;
    // The line breaks and the closing symbol are added after the lookup, so they are no part of
    // the translation key.
    std::string message = Translate(
                              "Virozize do Rade! A new version of the game has been released, you need to update your "
                              "game from the store to continue the game.") +
                          " <br><br> \xF0\x9F\x98\x89";
    // The click opens the store page but doesn't close the popup, so it is still there when the
    // player comes back to the game.
    OpenOneButtonAlert(
        *scene, "PopupWithMascote",
        {.title = Translate("Game Update Require"), .message = std::move(message), .buttonText = Translate("Download")},
        [](PopupOneButton&) {
            engine::services::Services::Current().Device().OpenURL(ClientSettings::Current().storePageLink);
        });
}

// Clears the e-mail, the login type and the hash, which live in two different stores, so that
// CheckSaveData finds no saved login on the next start. The saved "playerId" isn't touched.
void LoginHandler::WipeSavedLoginAndRestart() {
    engine::Prefs& prefs = Preferences::Current();
    prefs.DeleteKey("loginType");
    prefs.SetString("ComicsCompleted", "false");
    prefs.DeleteKey("email");
    Credentials::Current().Delete("passHash");
    // Written out before the scene change, so the wipe is already stored when "Loading" begins
    // again.
    prefs.Save();
    GameController::Instance().LoadScene("Loading", engine::LoadSceneMode::Single);
}

}  // namespace Kestrune
