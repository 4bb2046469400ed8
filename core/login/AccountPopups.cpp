/*
 * Assembles the widgets that the account popups are made of, opens their plain alert and checks
 * chosen player names. BuildWindow sets up the popup's root and returns the window object, which
 * then serves as the parent for the fields, buttons and labels that the other builders add. The
 * builders place an object with Child and fill it with AddImage, AddText or both. No state is kept
 * here, so what a builder makes is reached through the pointer it returns or through its parent.
 */
#include "core/login/AccountPopups.h"

#include "core/controller/BaseScene.h"
#include "core/controller/UiBuild.h"
#include "core/login/PopupLogin.h"
#include "core/login/PopupPassword.h"
#include "core/login/PopupPlayerName.h"
#include "core/login/PopupSignup.h"
#include "core/popups/OneButtonAlert.h"
#include "engine/crypto/TextEncoding.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrune {

void RegisterAccountPopupTemplates() {
    RegisterPopupLoginTemplate();
    RegisterPopupSignupTemplate();
    RegisterPopupPlayerNameTemplate();
    RegisterPopupPasswordTemplate();
}

namespace AccountPopups {
namespace {

using UiBuild::AddImage;
using UiBuild::AddText;
using UiBuild::Child;

using UiBuild::kButton;
using UiBuild::kDim;
using UiBuild::kWindow;
constexpr engine::Color kField{0.93f, 0.9f, 0.84f, 1};
constexpr engine::Color kFieldText{0.12f, 0.1f, 0.08f, 1};

// Takes a whole code point rather than a byte, so that wide spaces such as 0x3000 count as well as
// the ASCII ones.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

void OpenPlainAlert(BaseScene* scene, const std::string& message) {
    if (!scene) {
        engine::Log::Write("Account popup: no scene for the alert '" + message + "'");
        return;
    }
    OpenOneButtonAlert(*scene, "PopupOneButton", {.message = message, .buttonText = "OK"},
                       [](PopupOneButton& popup) { popup.Close(); });
}

bool IsNameAccepted(std::string_view name) {
    size_t units = 0;
    bool blank = true;
    // The loop has no step of its own: DecodeUtf8 moves pos past the bytes it has read.
    for (size_t pos = 0; pos < name.size();) {
        char32_t c = engine::crypto::DecodeUtf8(name, pos);
        // A code point above 0xFFFF takes two UTF-16 units, so two emoji of one code point each
        // already make 4. An undecodable sequence counts as one.
        units += (c != engine::crypto::kInvalidCodePoint && c > 0xFFFF) ? 2 : 1;
        if (!IsWhiteSpace(c)) blank = false;
    }
    // White space counts towards the length but can't make up the whole name: "a" and three spaces
    // has 4 units and passes, four spaces are refused. An empty name leaves blank true.
    return !blank && units >= 4;
}

// A null control gives null too, so a caller has one result to test.
engine::GameObject* HolderOf(const engine::Component* control) {
    if (!control) return nullptr;
    engine::Transform* parent = control->gameObject()->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

engine::GameObject* BuildWindow(Popup* popup, engine::GameObject* root, engine::Vector2 size, std::string title,
                                engine::Button** close) {
    root->rectTransform()->Stretch();
    AddImage(root, kDim);  // takes the clicks meant for what lies behind
    popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* window = Child(root, "Window", {0, 0}, size);
    AddImage(window, kWindow);
    // With a height of 1000 the title's centre lies 390 from the middle and its 120-high box ends
    // 50 short of the edge.
    AddLabel(window, "Title", {0, size.y / 2 - 110}, {size.x - 240, 120}, std::move(title), 64);
    auto* closeObject = Child(window, "CloseButton", {size.x / 2 - 70, size.y / 2 - 70}, {110, 110});
    AddImage(closeObject, kButton);
    auto* closeButton = closeObject->AddComponent<engine::Button>();
    AddText(Child(closeObject, "Text", {0, 0}, {100, 100}), "X", 56);
    // The click handler tests this reference first, so a click that comes after the popup is gone
    // does nothing.
    engine::Ref<Popup> self(popup);
    closeButton->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    if (close) *close = closeButton;
    return window;
}

engine::InputField* AddInputField(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                  std::string placeholder, bool password) {
    auto* go = Child(parent, std::move(name), position, {900, 130});
    AddImage(go, kField);
    auto* field = go->AddComponent<engine::InputField>();
    // The hint and the typed text get boxes of the same size, 20 in from the field's sides and 10
    // from its top and bottom, so they line up.
    auto* hint = AddText(Child(go, "Placeholder", {0, 0}, {860, 110}), std::move(placeholder), 44);
    hint->color = {0.45f, 0.42f, 0.38f, 1};
    field->placeholder = hint;
    auto* text = AddText(Child(go, "Text", {0, 0}, {860, 110}), "", 44);
    text->color = kFieldText;
    field->textComponent = text;
    if (password) field->contentType = engine::InputField::ContentType::Password;
    return field;
}

engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position, std::string label,
                          engine::Vector2 size) {
    auto* go = Child(parent, std::move(name), position, size);
    AddImage(go, kButton);
    auto* button = go->AddComponent<engine::Button>();
    // The label box shrinks with the button: the default 560 by 150 leaves 520 by 130.
    AddText(Child(go, "Text", {0, 0}, {size.x - 40, size.y - 20}), std::move(label), 48);
    return button;
}

engine::Text* AddLabel(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                       std::string text, float fontSize) {
    return AddText(Child(parent, std::move(name), position, size), std::move(text), fontSize);
}

}  // namespace AccountPopups
}  // namespace Kestrune
