#pragma once
// The server dialog popup (template "PopupDialog"): the speaker's picture and name, a message, the
// rewards it brings and the dialog's one button. It fades in when shown. A fill shows the texts
// (the newer form in the current language, "" when the message has none), the speaker picture
// (the built-in picture in the art collection's speakersCollection folder; hidden for "noimage";
// an unknown picture keeps the template's), one icon per reward (no rewards: the rewards block is
// hidden) and makes the button close the popup.
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/BaseResponse.h"

class PopupDialog : public Popup {
public:
    static constexpr const char* kNoImage = "noimage";

    engine::Ref<engine::Text> AvaName;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::GameObject> ButtonsPanel;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Transform> RewardContent;
    engine::Template RewardPrefab;  // a template with a UI_ResourceIcon and a RewardIconUI
    engine::Ref<engine::GameObject> RewardZone;
    engine::Ref<engine::Button> SinglButton;  // closes the dialog once it is filled

    void OnEnable() override;  // fades the popup in

    // The newer and the older message form; called once, by the opener, once the popup is shown.
    void PopulateWithInfo(const DialogMessage& messege);
    void PopulateWithInfo(const ::Message& messege);

private:
    void ShowSpeaker(const std::string& image, std::string name, std::string text);
    void AddCloseListener();
};

namespace Kestrune {
void RegisterPopupDialogTemplate();
}  // namespace Kestrune
