/*
 * Loads the mailbox and shows one of its lists per page, with the actions on a mail: open, delete,
 * answer, claim. MailPage holds the common path: OnEnable calls the page's Reload, SendCheckMail
 * empties the page and sends the request, and ShowList sorts the answer's list into mails and adds
 * a row for each. Preview rows refer to mails by index, so rows and mails must change together, as
 * they do in ShowList. Deleting and claiming do not edit the list locally; they load it again once
 * the request has ended.
 */
#include "social/mail/MailPages.h"

#include <algorithm>
#include <charconv>

#include "core/art/GraphicCollection.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "model/player/ResourceRuntime.h"
#include "social/ChatLine.h"
#include "shop/achievements/AchievementUI.h"
#include "social/mail/PopupWriteNewMail.h"
#include "widgets/RewardIconUI.h"

using Kestrune::ChatLine::EscapeMarkup;
using Kestrune::Mail::CheckMailsResponse;
using Kestrune::Mail::MailData;
using Kestrune::Mail::MailsListOneType;

namespace {

// The whole text must be one decimal number: "12" gives 12, while an empty text, "12a", " 12" or a
// value too large for long long gives nothing. A leading minus is accepted.
std::optional<long long> Decimal(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A list missing from the answer leaves its label as it was.
void SetCount(engine::Text* label, const std::optional<MailsListOneType>& list, bool unread = false) {
    if (label && list) label->text = EscapeMarkup(unread ? list->UnreadedMailsCount : list->TotalMailsCount);
}

}  // namespace

// ---- shared

bool MailPage::SortNewestFirst(std::vector<MailData>& list) {
    // Ids are compared as numbers, since as text "9" would rank above "10": "9", "10", "2" becomes
    // 10, 9, 2. Equal ids keep their order. Entries are moved out while the ids are read, so after
    // false the list may hold moved-from mails and must be thrown away, as ShowList does.
    std::vector<std::pair<long long, MailData>> keyed;
    for (auto& m : list) {
        std::optional<long long> id = Decimal(m.Id);
        if (!id) return false;
        keyed.emplace_back(*id, std::move(m));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    list.clear();
    for (auto& [id, m] : keyed) list.push_back(std::move(m));
    return true;
}

void MailPage::OnEnable() { Reload(); }

void MailPage::ClearMailPreview() {
    for (auto& row : rows)
        if (row) engine::Object::Destroy(row.Get());
    rows.clear();
}

void MailPage::ClearFullMail() {
    if (openMail) engine::Object::Destroy(openMail->gameObject());
    openMail = nullptr;
}

void MailPage::SendCheckMail(bool asPageTask, std::function<void(std::shared_ptr<CheckMailsResponse>)> then) {
    ClearMailPreview();
    ClearFullMail();
    engine::Ref<MailPage> self(this);
    // The page may be gone when the answer comes. This check covers the pages' callbacks too,
    // which therefore use self without testing it.
    auto done = [self, then = std::move(then)](std::shared_ptr<CheckMailsResponse> answer) {
        if (self) then(std::move(answer));
    };
    auto& io = Kestrune::IOManager::Instance();
    auto request = std::make_shared<SimpleData>();
    // The first way runs the request as a coroutine of this page, the second hands it to the
    // IOManager.
    if (asPageTask) StartCoroutine(io.SendRequest<CheckMailsResponse>("CheckMail.do", request, done));
    else io.SendNewRequest<CheckMailsResponse>("CheckMail.do", request, done);
}

bool MailPage::ShowList(const std::shared_ptr<CheckMailsResponse>& answer, const std::optional<MailsListOneType>& list,
                        bool isSelfSended) {
    ClearMailPreview();  // a second load may have ended first
    // A missing list counts as an empty one and shows the NoMessages note.
    mails = list ? list->Mails : std::vector<MailData>{};
    if (!SortNewestFirst(mails)) {
        engine::Log::Write("Mail: a mail id is not a number; the list is not shown");
        mails.clear();
        return false;
    }
    engine::Log::Write("Mail: " + std::to_string(mails.size()) + " mails on " + name());
    if (NoMessages) NoMessages->SetActive(mails.empty());
    for (size_t i = 0; i < mails.size(); ++i) AddRow(i, isSelfSended);
    return true;
}

void MailPage::AddRow(size_t index, bool isSelfSended) {
    if (!GridParent) return;
    auto* row = engine::Instantiate<MailInboxPrefab>(previewRow, GridParent.Get());
    if (!row) return;
    row->InitiateMailPreview(mails[index], isSelfSended);
    engine::Ref<MailPage> self(this);
    engine::Ref<MailInboxPrefab> rowRef(row);
    // The listener keeps the index, not a reference, because a load replaces mails; the size check
    // covers a tap on a row that belongs to a longer, earlier list.
    row->RowButton()->onClick.AddListener([self, rowRef, index] {
        if (self && rowRef && index < self->mails.size()) self->OnRow(index, *rowRef);
    });
    rows.emplace_back(row->gameObject());
}

MailFullPrefab* MailPage::ShowFullMail(const MailData& mail) {
    // The open mail goes first, so at most one is open, and none when the new view cannot be made.
    ClearFullMail();
    if (!MailFullParent) return nullptr;
    auto* view = engine::Instantiate<MailFullPrefab>(fullMail, MailFullParent.Get());
    if (!view) return nullptr;
    view->SetText(mail.Text);
    openMail = view;
    return view;
}

// ---- inbox

void MailInbox::GetInboxMails() {
    engine::Ref<MailInbox> self(this);
    SendCheckMail(false, [self](std::shared_ptr<CheckMailsResponse> answer) {
        // A list that cannot be sorted stops the load before its counters.
        if (!self->ShowList(answer, answer->PlayersMail, false)) return;
        SetCount(self->InboxBower.Get(), answer->PlayersMail, true);
        SetCount(self->SentMailsBower.Get(), answer->SendedMail);
        SetCount(self->NewsBower.Get(), answer->NewsMail);
        SetCount(self->RewardsBower.Get(), answer->Rewards);
    });
}

void MailInbox::GetFullMail(size_t index, MailInboxPrefab& row) {
    MailFullPrefab* view = ShowFullMail(mails[index]);
    if (!view) return;
    view->ShowAnswerAndDeleteButtons();
    engine::Ref<MailInbox> self(this);
    // The buttons work on copies: a late answer can replace mails while this mail is still open,
    // and they must go on meaning the mail shown.
    const MailData mail = mails[index];
    if (view->Delete) view->Delete->onClick.AddListener([self, id = mail.Id] { if (self) self->DeleteMail(id); });
    if (view->Answer)
        view->Answer->onClick.AddListener([self, mail] {
            if (self) self->AnswerMail(mail.FromName, mail.Header, mail.Text, mail.FromID);
        });
    // Exactly "false" counts as unread. The rest runs once per unread mail: the server is told,
    // the mark shown and the counter lowered, say from "3" to "2"; a counter that is 0 or not a
    // number stays. Readed then becomes "true", or a second tap would lower the counter again. A
    // mail whose view could not be made never gets here and stays unread.
    if (mails[index].Readed != "false") return;
    SetMailReaded(mail.Id);
    if (row.Readedmark) row.Readedmark->SetActive(true);
    if (InboxBower)
        if (std::optional<long long> n = Decimal(InboxBower->text); n && *n > 0) InboxBower->text = std::to_string(*n - 1);
    mails[index].Readed = "true";
}

void MailInbox::SetMailReaded(const std::string& mailID) {
    auto request = std::make_shared<Kestrune::Mail::SetMailReadedRequest>();
    request->mailID = mailID;
    StartCoroutine(Kestrune::IOManager::Instance().SendRequest<EmptyResponseOld>("MarkMailAsReaded.do", request, nullptr));
}

void MailInbox::DeleteMail(const std::string& id) {
    auto request = std::make_shared<Kestrune::Mail::DeleteMailRequest>();
    request->mailID = id;
    engine::Ref<MailInbox> self(this);
    // The reload waits for the deletion, or it could list the mail again.
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponseOld>("DeleteMail.do", request,
                                                                     [self](std::shared_ptr<EmptyResponseOld>) {
                                                                         if (!self) return;
                                                                         self->ClearFullMail();
                                                                         self->GetInboxMails();
                                                                     });
}

void MailInbox::AnswerMail(const std::string& whom, const std::string& theme, const std::string& mailText,
                           const std::string& id) {
    BaseScene* scene = Kestrune::GameController::Instance().scene();
    if (!scene) return;
    // The texts are captured by value, so the popup's callback does not depend on the caller's
    // strings.
    scene->OpenPopup<PopupWriteNewMail>("PopupWriteNewMail", [whom, theme, mailText, id](PopupWriteNewMail* popup) {
        if (popup) popup->GetMailData(whom, theme, mailText, id);
    });
}

void MailInbox::SendMail() {
    if (!newMailParent) return;
    // A closed popup may still be among the children; one that is not closed stops a new one.
    for (auto* open : newMailParent->GetComponentsInChildren<PopupWriteNewMail>())
        if (!open->IsClosed()) return;
    auto* view = engine::Instantiate<PopupWriteNewMail>(newMail, newMailParent.Get());
    if (!view) return;
    view->senderId = "noid";
    if (view->canvasGroup) view->canvasGroup->alpha = 1;  // shown in place: no popup fade brings it in
}

// ---- sent and news

void SentMails::GetSentMails() {
    engine::Ref<SentMails> self(this);
    SendCheckMail(true, [self](std::shared_ptr<CheckMailsResponse> answer) {
        // The counter is set before the list, so it is updated even when the list cannot be
        // sorted; the inbox does it the other way round.
        SetCount(self->SentMailsBower.Get(), answer->SendedMail);
        self->ShowList(answer, answer->SendedMail, true);
    });
}

void SentMails::GetFullMail(size_t index) {
    if (MailFullPrefab* view = ShowFullMail(mails[index])) view->HideButtons();
}

void NewsMail::GetNewsMails() {
    engine::Ref<NewsMail> self(this);
    SendCheckMail(false, [self](std::shared_ptr<CheckMailsResponse> answer) {
        SetCount(self->NewsMailBower.Get(), answer->NewsMail);
        self->ShowList(answer, answer->NewsMail, false);
    });
}

void NewsMail::GetFullMail(size_t index) {
    if (MailFullPrefab* view = ShowFullMail(mails[index])) view->HideButtons();
}

// ---- rewards

void RewardsMail::GetRewardsMails() {
    engine::Ref<RewardsMail> self(this);
    SendCheckMail(false, [self](std::shared_ptr<CheckMailsResponse> answer) {
        SetCount(self->RewardMailsBower.Get(), answer->Rewards);
        self->ShowList(answer, answer->Rewards, false);
        // ShowList returns before its note when an id is not a number. mails is empty then, so the
        // note is shown and the claim-all button hidden in that case too.
        if (self->NoMessages) self->NoMessages->SetActive(self->mails.empty());
        if (self->GetAllTheRewards) self->GetAllTheRewards->gameObject()->SetActive(!self->mails.empty());
    });
}

// A reward row has its own claim button and gets no OnRow listener. The button keeps the mail's id
// rather than its index, so it claims the mail that was shown, whatever mails holds by then.
void RewardsMail::AddRow(size_t index, bool) {
    if (!GridParent) return;
    auto* row = engine::Instantiate<Kestrune::Orvenna_Main::Scripts::GUI::AchievementUI>(rewardRow, GridParent.Get());
    if (!row) return;
    row->PopulateWithInfo(mails[index]);
    engine::Ref<RewardsMail> self(this);
    if (row->GetItButton)
        row->GetItButton->onClick.AddListener([self, id = mails[index].Id] { if (self) self->GetRewardsFromMail(id); });
    rows.emplace_back(row->gameObject());
}

void RewardsMail::AfterClaim() {
    ClearFullMail();
    GetRewardsMails();
}

void RewardsMail::GetRewardsFromMail(const std::string& mailId) {
    auto request = std::make_shared<Kestrune::Mail::GetRewardsfromMailRequest>();
    request->mailID = mailId;
    engine::Ref<RewardsMail> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponseOld>(
        "ObtainMailAttachments.do", request, [self](std::shared_ptr<EmptyResponseOld>) { if (self) self->AfterClaim(); });
}

void RewardsMail::GetAllRewardsFromMails() {
    engine::Ref<RewardsMail> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponseOld>(
        "ObtainAllMailRewards.do", std::make_shared<SimpleData>(),
        [self](std::shared_ptr<EmptyResponseOld>) { if (self) self->AfterClaim(); });
}

// The next OnEnable starts a load, and its answer decides whether the button comes back.
void RewardsMail::OnDisable() {
    if (GetAllTheRewards) GetAllTheRewards->gameObject()->SetActive(false);
}
