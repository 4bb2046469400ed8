/*
 * Keeps the text, its label and the focus state of an input field in step. Code and keyboard
 * changes both go through Set, which cuts, compares, stores, redraws and only then notifies.
 */
#include "engine/ui/InputField.h"

namespace engine {

namespace {
// Byte length of the first `chars` UTF-8 characters of s.
size_t Utf8Prefix(const std::string& s, int chars) {
    size_t i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n) {
        // Takes the lead byte, then its continuation bytes (10xxxxxx), so a cut never splits a
        // character.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::Set(std::string value, bool sendCallback) {
    // Cutting comes before the comparison: with limit 3 and text abc, entering abcd changes
    // nothing and raises no event.
    if (limit_ > 0) value.resize(Utf8Prefix(value, limit_));
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit > 0 ? limit : 0;
    Set(text_, true);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        t->text = contentType == ContentType::Password ? std::string(Utf8Length(text_), '*') : text_;
        t->richText = false;  // typed text is shown as typed, never as markup
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a handler that deactivates the field again does not raise onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::EnterText(std::string typed) {
    if (!focused_ || readOnly || !IsActive() || !IsInteractable()) return false;
    Set(std::move(typed), true);
    return true;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    Select();
    // Selecting an already selected object raises no OnSelect, so focus is also requested
    // directly.
    ActivateInputField();
}

}  // namespace engine
