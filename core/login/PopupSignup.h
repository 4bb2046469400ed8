#pragma once
// The sign-up popup ("_Popups/PopupSignup"): nickname, e-mail, password twice. Its template binds
// the sign-up button to OnSignupButtonPressed.
#include <functional>
#include <string>
#include <string_view>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "records/LoginRecords.h"

class PopupSignup : public Popup {
public:
    std::function<void(bool)> afterLoginInstructions;  // nothing sets it: the city is loaded instead
    engine::Ref<engine::InputField> emailInputField;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::InputField> passwordRepeatInputField;
    SignUpVariants signUpVariant = SignUpVariants::NewPlayer_to_NewAccount;  // set by the opener
    engine::Ref<engine::InputField> usernameInputField;  // the nickname

    // Checks the fields in order (e-mail empty, e-mail not valid, nickname empty, password empty,
    // repeat empty, passwords differ), each failure with its alert and nothing sent; then sends a
    // FULL login creating the account. On success the saved login is written and the city loaded.
    void OnSignupButtonPressed();
    // "PopupOneButton" on the parent scene with `msg` as given and "OK", which closes it.
    void OpenAlertDialog(const std::string& msg);
    // Dot-separated runs of a-z, digits and ! # $ % & ' * + / = ? ^ _ ` { | } ~ -, "@", then labels
    // of letters, digits and inner hyphens, at least two, joined by dots. Letter case is ignored.
    static bool IsValidEmail(std::string_view email);
};

namespace Kestrune {
void RegisterPopupSignupTemplate();  // "_Popups/PopupSignup"
}  // namespace Kestrune
