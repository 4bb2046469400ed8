#pragma once
// The server dialog popup (template "PopupDialog"): a speaker's name and a message, with the
// dialog's one button. A fill shows the name and text in the current language ("" when the
// message has none) and makes the button close the popup. Speaker pictures and reward icons are
// not part of the client yet: the rewards block stays as the template has it and a fill with
// rewards says in the log how many it would show.
#include "core/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/BaseResponse.h"

class PopupDialog : public Popup {
public:
    engine::Ref<engine::Text> AvaName;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Transform> RewardContent;
    engine::Ref<engine::GameObject> RewardZone;
    engine::Ref<engine::Button> SinglButton;  // closes the dialog once it is filled

    // The newer and the older message form; called once, by the opener, once the popup is shown.
    void PopulateWithInfo(const DialogMessage& messege);
    void PopulateWithInfo(const ::Message& messege);

private:
    void Show(std::string name, std::string text, size_t rewardCount);
};

namespace Kestrune {
void RegisterPopupDialogTemplate();
}  // namespace Kestrune
