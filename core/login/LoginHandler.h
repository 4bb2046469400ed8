#pragma once
// The login handler on the game-server client's object (made with it, living across scenes). It
// sends the login record to "api/Login" (by device, by e-mail and password hash, or by a social
// profile), applies the identity part of a login answer, keeps the saved login ("email",
// "loginType", "playerId" in the preferences, "passHash" in the credential store), reacts to the
// login error codes and reports each login's outcome through isLoginDone. Main loop only.
//
// Nothing here logs a password, a hash, a session id or the social profile.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "records/LoginRecords.h"

class PopupLogin;
class PopupPlayerName;

namespace Kestrune {

// Raised with whether the login succeeded.
class LoginEvent : public engine::Event<bool> {};

class LoginHandler : public engine::Behaviour {
public:
    using AfterLogin = std::function<void(bool success)>;

    std::shared_ptr<LoginData> _loginData;  // the last record sent; the error reactions complete it
    LoginType _loginType = LoginType::FAST;
    LoginEvent isLoginDone;  // has a listener that reports a successful login to analytics

    void Awake() override;

    // Sends a login (null: a new FAST record). FAST, and FULL with an e-mail, go out as they are,
    // with the spinner; FULL without an e-mail sends the saved login when there is one, else opens
    // the login popup and sends nothing. When the answer has passed the handling, the after-login
    // step (may be empty) gets Success, then isLoginDone; a success without an after-login step
    // loads "City", and a failure without one whose error has no reaction of its own opens the
    // login popup after the error popup. A connection failure is the transport's: no callback
    // then.
    void LoginSender(std::shared_ptr<LoginData> data, AfterLogin afterLoginInstructions = nullptr);

    // Called by the game-server client for every answer that is not of the older kind, before the
    // common handling and before the sender's callback. Null when the answer is no login answer:
    // then it does nothing. A success sets the session and identity and replaces the saved login;
    // an error code of LoginErrors gets its reaction (an alert, a popup, a resend, a restart).
    void HandleResponse(LoginResponse* data);

    // Logs in with the social network's profile (e-mail, id as password), logging in to the
    // network first when needed; the record creates an e-mail account.
    void FbLogin(std::optional<std::string> playerName, AfterLogin afterLogin, bool newPlayer);

    // True when the saved "email" and "passHash" are both non-empty.
    static bool CheckSaveData();

    // "PopupOneButton" on the current scene: translated title "ERROR", `msg` as given, the button
    // text (or "OK" when empty); a click closes it, and its close runs `instructions` (may be empty).
    static void OpenAlertDialog(const std::string& msg, const std::string& buttonText = "",
                                std::function<void()> instructions = nullptr);

private:
    // Who opened the login popup; decides what the social-login wiring shows and sends.
    enum class SocialWiring {
        NoSavedLogin,     // the button; no name sent
        ExistingAccount,  // the button; the answer's name, else the player's
        AfterAlert,       // the button's holder; the answer's name, else the player's
    };

    void Send(std::shared_ptr<LoginData> data, AfterLogin afterLogin);
    void ApplySuccess(const LoginResponse& data);
    void StoreSavedLogin();
    void React(LoginErrors code, const LoginResponse& data);
    void OpenUpdatePopup();
    void WipeSavedLoginAndRestart();
    void OpenNewNamePopup();
    void NewNameStep(PopupPlayerName* popup);
    // Queued: it opens once the popups on screen (an error popup that is still opening too) have
    // closed.
    void OpenLoginPopup(SocialWiring wiring, std::optional<std::string> answerName, bool queued = false);
    // What an account alert leads to: the login popup when no account popup is open, else nothing.
    std::function<void()> LoginIfNoAccountPopup(std::optional<std::string> name);
    void WireSocialLogin(PopupLogin* popup, SocialWiring wiring, std::optional<std::string> answerName);
    void RequestProfile(std::function<void(const FacebookMailGetter&)> withProfile);
    // On success: "ComicsCompleted" = "true", saved, "City" loaded, the login popup closed.
    static AfterLogin SocialAfterLogin(PopupLogin* popup);
};

}  // namespace Kestrune
