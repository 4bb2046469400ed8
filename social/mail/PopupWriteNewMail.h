#pragma once
// The write-mail popup: a new mail addressed by name, or a reply or addressed mail whose recipient
// is locked and which goes to the recipient's id. Sending needs a recipient and a body; the popup
// closes once the server has taken the mail, and stays open (the error shown) when it refused.
#include <optional>
#include <string>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "records/BaseResponse.h"
#include "records/RequestData.h"

class PopupWriteNewMail : public Popup {
public:
    struct SendMailRequest : SimpleData {
        std::string header;
        std::string text;
        std::string toID;
        std::string toName;
        std::string useToID;  // "true" or "false"
    };
    struct SendMailResponse : BaseResponseOld {
        std::string Succes;  // not used
    };

    engine::Ref<engine::InputField> whom;
    engine::Ref<engine::InputField> theme;
    engine::Ref<engine::InputField> mailText;
    engine::Ref<engine::Button> SendButton;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::Text> notice;  // why a mail was not sent
    std::optional<std::string> senderId;  // the recipient's id; none, empty or "noid": by name

    void GetMailData(const std::string& whom, const std::string& theme, const std::string& mailText,
                     const std::string& senderId);
    void DirectMessage(const std::string& whom);
    void SendMail();

    void Start() override;

private:
    void LockRecipient(const std::string& name);
    bool sending_ = false;
};
KESTRUNE_NESTED_RECORD(PopupWriteNewMail, SendMailRequest, (SimpleData), (header, text, toID, toName, useToID));
KESTRUNE_NESTED_RECORD(PopupWriteNewMail, SendMailResponse, (BaseResponseOld), (Succes));

namespace Kestrune {
void RegisterPopupWriteNewMailTemplate();
}  // namespace Kestrune
