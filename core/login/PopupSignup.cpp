#include "core/login/PopupSignup.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/login/AccountPopups.h"
#include "core/login/Credentials.h"
#include "core/login/LoginHandler.h"
#include "core/net/IOManager.h"
#include "engine/resources/Resources.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsLocalSymbol(char c) {
    return std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

// Dot-separated runs, each matching `part`, none empty.
template <class Part>
bool DotSeparated(std::string_view text, Part part, size_t* runs) {
    *runs = 0;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view run = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!part(run)) return false;
        ++*runs;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool IsLocalRun(std::string_view run) {
    if (run.empty()) return false;
    for (char c : run)
        if (!IsAlnum(c) && !IsLocalSymbol(c)) return false;
    return true;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || !IsAlnum(label.front()) || !IsAlnum(label.back())) return false;
    for (char c : label)
        if (!IsAlnum(c) && c != '-') return false;
    return true;
}

}  // namespace

bool PopupSignup::IsValidEmail(std::string_view email) {
    std::string lower(email);
    for (char& c : lower) c = Lower(c);
    size_t at = lower.find('@');
    if (at == std::string::npos) return false;
    std::string_view text(lower);
    size_t runs = 0, labels = 0;
    return DotSeparated(text.substr(0, at), IsLocalRun, &runs) &&
           DotSeparated(text.substr(at + 1), IsLabel, &labels) && labels >= 2;
}

void PopupSignup::OnSignupButtonPressed() {
    auto read = [](const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); };
    std::string nickname = read(usernameInputField);
    std::string password = read(passwordInputField);
    std::string repeated = read(passwordRepeatInputField);
    std::string email = read(emailInputField);
    const char* refusal = email.empty()              ? "Please enter your email address."
                          : !IsValidEmail(email)     ? "The email address you entered is not valid."
                          : nickname.empty()         ? "Please enter your nickname."
                          : password.empty()         ? "Please enter your password."
                          : repeated.empty()         ? "Please enter your password again."
                          : password != repeated     ? "The passwords do not match."
                                                     : nullptr;
    if (refusal) {
        OpenAlertDialog(refusal);
        return;
    }
    auto record = std::make_shared<LoginData>(email, password, LoginType::FULL);
    record->PlayerName = nickname;
    record->PlayerWay = Kestrune::Player::Instance().playerWay;
    record->newAccount = true;
    record->newPlayer = signUpVariant == SignUpVariants::NewPlayer_to_NewAccount;
    Kestrune::LoginHandler* handler = Kestrune::IOManager::Instance().LoginHandler();
    if (!handler) return;
    engine::Ref<PopupSignup> self(this);
    handler->LoginSender(record, [self, record](bool success) {
        if (success) {
            Kestrune::GameConfiguration& config = *Kestrune::Player::_gameConfiguration;
            engine::Prefs& prefs = Kestrune::Preferences::Current();
            prefs.SetString("serverAdress", config.serverAddress());
            prefs.SetString("defaultServer", config.defaultServer);
            prefs.SetInt("playerId", Kestrune::Player::Instance().playerId);
            prefs.SetString("email", record->email.value_or(""));
            Kestrune::Credentials::Current().Set("passHash", record->passHash.value_or(""));
            prefs.SetString("loginType", "FULL");
            prefs.SetString("ComicsCompleted", "true");
            prefs.Save();
        }
        if (self && self->afterLoginInstructions) {
            self->afterLoginInstructions(success);
        } else if (success) {
            Kestrune::GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
        }
    });
}

void PopupSignup::OpenAlertDialog(const std::string& msg) { Kestrune::AccountPopups::OpenPlainAlert(parentScene.Get(), msg); }

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupSignup() {
    auto* root = engine::GameObject::CreateUI("PopupSignup");
    auto* popup = root->AddComponent<PopupSignup>();
    auto* window = AccountPopups::BuildWindow(popup, root, {1200, 1600}, "Sign up");
    popup->usernameInputField = AccountPopups::AddInputField(window, "UsernameInputField", {0, 460}, "Nickname");
    popup->emailInputField = AccountPopups::AddInputField(window, "EmailInputField", {0, 290}, "E-mail");
    popup->passwordInputField = AccountPopups::AddInputField(window, "PasswordInputField", {0, 120}, "Password", true);
    popup->passwordRepeatInputField =
        AccountPopups::AddInputField(window, "PasswordRepeatInputField", {0, -50}, "Repeat password", true);
    engine::Ref<PopupSignup> self(popup);
    AccountPopups::AddButton(window, "SignupButton", {0, -320}, "Create account")->onClick.AddPersistentListener([self] {
        if (self) self->OnSignupButtonPressed();
    });
    return root;
}

}  // namespace

void RegisterPopupSignupTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupSignup", [] { return BuildPopupSignup(); });
}

}  // namespace Kestrune
