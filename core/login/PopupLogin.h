#pragma once
// The e-mail login popup ("_Popups/PopupLogin"): e-mail and password fields, a login button, a
// sign-up button and the social-login button, which the login handler wires when it opens the
// popup. Its template binds the login and sign-up buttons to the handlers below.
#include <string>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class PopupLogin : public Popup {
public:
    std::string defaultServer;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> loginFacebookButton;  // inside its holder object
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<BaseScene> scene;  // the scene it was opened on
    std::string serverAdress;
    engine::Ref<engine::InputField> usernameInputField;  // holds the e-mail

    void Awake() override;

    // Refuses an empty e-mail, then an empty password, with an alert and nothing sent; otherwise
    // points the game-server client at the configured server and sends a FULL login. On success
    // the city is loaded and this popup closes once it is shown.
    void OnLoginButtonPressed();
    // Opens "PopupSignup"; when that closes and the player is still not logged in, opens
    // "PopupLogin" again.
    void OnSignupButtonPressed();
    // "PopupOneButton" on the parent scene with `msg` as given and "OK", which closes it.
    void OpenAlertDialog(const std::string& msg);
};

namespace Kestrune {
void RegisterPopupLoginTemplate();  // "_Popups/PopupLogin"
}  // namespace Kestrune
