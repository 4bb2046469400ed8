#include "core/login/PopupLogin.h"

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/login/LoginHandler.h"
#include "core/login/PopupSignup.h"
#include "core/net/IOManager.h"
#include "engine/object/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

void PopupLogin::Awake() {
    Popup::Awake();
    scene = parentScene;
    // On the loading scene this popup is the only way on: closing it without a login asks again.
    onClosePopup.AddListener([] {
        if (Kestrune::Player::Instance().isLoggedIn) return;
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (!active || active->name() != "Loading") return;
        if (Kestrune::LoginHandler* handler = Kestrune::IOManager::Instance().LoginHandler())
            handler->LoginSender(std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FULL));
    });
}

void PopupLogin::OnLoginButtonPressed() {
    std::string email = usernameInputField ? usernameInputField->text() : std::string();
    std::string password = passwordInputField ? passwordInputField->text() : std::string();
    if (email.empty()) {
        OpenAlertDialog("Please enter your username.");
        return;
    }
    if (password.empty()) {
        OpenAlertDialog("Please enter your password.");
        return;
    }
    Kestrune::GameConfiguration& config = *Kestrune::Player::_gameConfiguration;
    serverAdress = config.serverAddress();
    defaultServer = config.defaultServer;
    Kestrune::IOManager::SetServer(serverAdress + defaultServer);
    Kestrune::LoginHandler* handler = Kestrune::IOManager::Instance().LoginHandler();
    if (!handler) return;
    engine::Ref<PopupLogin> self(this);
    handler->LoginSender(std::make_shared<LoginData>(email, password, LoginType::FULL), [self](bool success) {
        if (!success) return;
        engine::Prefs& prefs = Kestrune::Preferences::Current();
        prefs.SetString("ComicsCompleted", "true");
        prefs.Save();
        Kestrune::GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single, [self](BaseScene*) {
            if (self) self->Close();
        });
    });
}

void PopupLogin::OnSignupButtonPressed() {
    BaseScene* owner = parentScene.Get();
    if (!owner) return;
    engine::Ref<BaseScene> ownerRef(owner);
    owner->OpenPopup<PopupSignup>("PopupSignup", [ownerRef](PopupSignup* signup) {
        if (!signup) return;
        signup->onClosePopup.AddListener([ownerRef] {
            if (ownerRef && !Kestrune::Player::Instance().isLoggedIn) ownerRef->OpenPopup<PopupLogin>("PopupLogin");
        });
    });
}

void PopupLogin::OpenAlertDialog(const std::string& msg) { Kestrune::AccountPopups::OpenPlainAlert(parentScene.Get(), msg); }

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupLogin() {
    auto* root = engine::GameObject::CreateUI("PopupLogin");
    auto* popup = root->AddComponent<PopupLogin>();
    auto* window = AccountPopups::BuildWindow(popup, root, {1200, 1500}, "Login");
    popup->usernameInputField = AccountPopups::AddInputField(window, "UsernameInputField", {0, 380}, "E-mail");
    popup->passwordInputField = AccountPopups::AddInputField(window, "PasswordInputField", {0, 200}, "Password", true);
    engine::Ref<PopupLogin> self(popup);
    popup->loginButton = AccountPopups::AddButton(window, "LoginButton", {0, -20}, "Log in");
    popup->loginButton->onClick.AddPersistentListener([self] {
        if (self) self->OnLoginButtonPressed();
    });
    auto* signup = AccountPopups::AddButton(window, "SignupButton", {0, -220}, "Sign up");
    signup->onClick.AddPersistentListener([self] {
        if (self) self->OnSignupButtonPressed();
    });
    auto* holder = UiBuild::Child(window, "FacebookHolder", {0, -480}, {700, 200});
    popup->loginFacebookButton = AccountPopups::AddButton(holder, "LoginFacebookButton", {0, 0}, "Social login");
    return root;
}

}  // namespace

void RegisterPopupLoginTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupLogin", [] { return BuildPopupLogin(); });
}

}  // namespace Kestrune
