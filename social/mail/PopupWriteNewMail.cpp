/*
 * Lets the player write a mail and sends it to the server, addressed by id or by name. An opener
 * may first call GetMailData or DirectMessage, which fill and lock the recipient field; senderId
 * then decides in SendMail how the mail is addressed. SendMail checks the input, posts one request
 * at a time and closes the popup when the server accepts. The registration function also connects
 * the guild and army screens to this popup.
 */
#include "social/mail/PopupWriteNewMail.h"

#include "engine/json/RecordIo.h"

#include "armies/ArmyInfo.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "social/GuildLinks.h"

namespace {

// True for an empty text too, as there is no character to find: "" and " \n" are blank, " a" is
// not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// The listeners hold a Ref, not a bare pointer, and test it at the tap, so a popup that is gone by
// then is not touched.
void PopupWriteNewMail::Start() {
    Popup::Start();
    engine::Ref<PopupWriteNewMail> self(this);
    if (SendButton) {
        SendButton->onClick.RemoveAllListeners();
        SendButton->onClick.AddListener([self] { if (self) self->SendMail(); });
    }
    if (CancelButton) {
        CancelButton->onClick.RemoveAllListeners();
        CancelButton->onClick.AddListener([self] { if (self) self->Close(); });
    }
}

void PopupWriteNewMail::LockRecipient(const std::string& name) {
    if (!whom) return;
    whom->SetText(name);
    whom->readOnly = true;
}

// The third argument is ignored, so the quoted mail's body does not appear in the reply. A theme
// "Trade" becomes "RE:Trade". An empty id is allowed and makes SendMail address the mail by name.
void PopupWriteNewMail::GetMailData(const std::string& whomName, const std::string& themeText, const std::string&,
                                    const std::string& id) {
    LockRecipient(whomName);
    if (theme) theme->SetText("RE:" + themeText);
    senderId = id;
}

// Leaves senderId as it is, so on a popup where no id was set the mail goes by name.
void PopupWriteNewMail::DirectMessage(const std::string& whomName) {
    LockRecipient(whomName);
    if (theme) theme->SetText("");
}

void PopupWriteNewMail::SendMail() {
    if (sending_) return;
    Kestrune::GameController& controller = Kestrune::GameController::Instance();
    const std::string to = whom ? whom->text() : "";
    const std::string body = mailText ? mailText->text() : "";
    // With senderId "42" the request carries useToID "true" and toID "42"; with "noid" it carries
    // "false" and "0", and the server has toName to go by.
    const bool byId = senderId && !senderId->empty() && *senderId != "noid";
    // A blank name is refused just when there is no id either, since an id is enough to address
    // the mail.
    if (IsBlank(to) && !byId) {
        if (notice) notice->text = controller.GetTranslate("Write whom the mail is for.");
        return;
    }
    if (IsBlank(body)) {
        if (notice) notice->text = controller.GetTranslate("The mail is empty.");
        return;
    }
    if (notice) notice->text.clear();
    auto request = std::make_shared<SendMailRequest>();
    request->toName = to;
    request->header = theme ? theme->text() : "";
    request->text = body;
    engine::Log::Write("senderid is:" + senderId.value_or(""));
    request->useToID = byId ? "true" : "false";
    request->toID = byId ? *senderId : "0";
    // Set before the request goes out, so a second tap on Send returns at the top instead of
    // sending the mail twice. Both callbacks below must clear it, or Send would stay dead.
    sending_ = true;
    engine::Ref<PopupWriteNewMail> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<SendMailResponse>(
        "SendMail.do", request, [self](std::shared_ptr<SendMailResponse> answer) {
            // The player may have closed the popup while the request was under way.
            if (!self) return;
            // Cleared before the result is read, so Send works again after a refusal. A Success
            // text that cannot be read as a boolean counts as a refusal.
            self->sending_ = false;
            // A refused mail keeps what the player wrote; the common handling showed why.
            if (Kestrune::IOManager::ReadBooleanText(answer->Success).value_or(false)) self->Close();
        },
        false,
        [self] {
            // No answer to go on: what was written stays, and Send works again.
            if (self) self->sending_ = false;
        });
}

namespace Kestrune {

void RegisterPopupWriteNewMailTemplate() {
    // A guild member's row writes to the member by name: no recipient id.
    GuildLinks::WriteMailTo.Install([](const std::string& recipientName) {
        BaseScene* scene = GameController::Instance().scene();
        if (!scene) return;
        scene->OpenPopup<PopupWriteNewMail>("PopupWriteNewMail", [recipientName](PopupWriteNewMail* popup) {
            if (popup) popup->GetMailData(recipientName, "", "", "");
        });
    });
    // Another player's army panel writes to that player by name.
    ::Orvenna_Main::Scripts::GUI::ArmyInfo::WriteMailTo.Install([](BaseScene& scene, const std::string& name) {
        scene.OpenPopup<PopupWriteNewMail>("PopupWriteNewMail", [name](PopupWriteNewMail* popup) {
            if (popup) popup->DirectMessage(name);
        });
    });
    engine::Resources::Register("_Popups/PopupWriteNewMail", [] {
        auto* root = engine::GameObject::CreateUI("PopupWriteNewMail");
        auto* popup = root->AddComponent<PopupWriteNewMail>();
        engine::Button* close = nullptr;
        auto* window = AccountPopups::BuildWindow(popup, root, {1300, 1500}, "New mail", &close);
        popup->whom = AccountPopups::AddInputField(window, "Whom", {0, 450}, "Whom");
        popup->theme = AccountPopups::AddInputField(window, "Theme", {0, 250}, "Subject");
        popup->mailText = AccountPopups::AddInputField(window, "MailText", {0, 0}, "Your message");
        // Limits the body alone; the recipient and subject fields get no limit here.
        popup->mailText->SetCharacterLimit(1000);
        popup->notice = AccountPopups::AddLabel(window, "Notice", {0, -200}, {1200, 80}, "", 36);
        popup->SendButton = AccountPopups::AddButton(window, "Send", {-300, -450}, "Send", {500, 150});
        popup->CancelButton = AccountPopups::AddButton(window, "Cancel", {300, -450}, "Cancel", {500, 150});
        return root;
    });
}

}  // namespace Kestrune

// The readers and writers of the records declared in the header.
KESTRUNE_RECORD_IO(PopupWriteNewMail::SendMailRequest);
KESTRUNE_RECORD_IO(PopupWriteNewMail::SendMailResponse);
