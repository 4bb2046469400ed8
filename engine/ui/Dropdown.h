#pragma once
// A chooser of one option. value is the chosen index, kept inside the options; the caption shows
// the chosen option's text (and image). A click opens a list of the options on top of every
// canvas, one button per option (labelled with its text) and a full-screen blocker behind it;
// clicking an option chooses it and closes the list, clicking the blocker closes it.
// onValueChanged is raised when the value changes.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; ignored while there are none.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(list_); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override { Hide(); }

private:
    void Set(int v, bool sendCallback);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
