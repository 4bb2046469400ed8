#pragma once
// A one-line text input. A click focuses it (while interactable); keyboard text then replaces its
// text (EnterText). Text set from code or typed is cut to characterLimit characters (0: no limit);
// onValueChanged is raised when the text changes, onEndEdit when a focused edit ends (deselected,
// DeactivateInputField, or the field disabled). Read-only fields take focus but no typing.
// A password field shows one '*' per character in its text component.
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Keyboard input: the text becomes `typed` (cut to the limit). False, and nothing changes,
    // when the field is not focused or is read only.
    bool EnterText(std::string typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override { DeactivateInputField(); }

private:
    void Set(std::string value, bool sendCallback);
    void UpdateLabel();
    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
