#pragma once
// The mailbox's four tab pages. Each loads the whole mailbox ("CheckMail.do") when it is shown and
// lists its own mails, newest (highest id) first; the kept records live until the next load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/MailRecords.h"
#include "social/mail/MailViews.h"

// What the four pages share; not a class of the mailbox's own.
class MailPage : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> GridParent;
    engine::Ref<engine::Transform> MailFullParent;
    engine::Template previewRow;
    engine::Template fullMail;
    engine::Ref<engine::GameObject> NoMessages;

    std::vector<Kestrune::Mail::MailData> mails;  // the shown list, sorted
    std::vector<engine::Ref<engine::GameObject>> rows;
    engine::Ref<MailFullPrefab> openMail;

    void ClearMailPreview();
    void ClearFullMail();
    void OnEnable() override;

    // Sorts by id, newest first; false (nothing shown) when an id is not a decimal number.
    static bool SortNewestFirst(std::vector<Kestrune::Mail::MailData>& list);

protected:
    virtual void Reload() = 0;
    // Steps 1 to 4 of a load: the list of this page, sorted and logged, its note and rows. False,
    // with nothing shown, when a mail id is not a number.
    bool ShowList(const std::shared_ptr<Kestrune::Mail::CheckMailsResponse>& answer,
                  const std::optional<Kestrune::Mail::MailsListOneType>& list, bool isSelfSended);
    // One row for mails[index]: a preview row whose tap calls OnRow.
    virtual void AddRow(size_t index, bool isSelfSended);
    virtual void OnRow(size_t index, MailInboxPrefab& row) = 0;
    // Opens a mail's text under MailFullParent.
    MailFullPrefab* ShowFullMail(const Kestrune::Mail::MailData& mail);
    void SendCheckMail(bool asPageTask, std::function<void(std::shared_ptr<Kestrune::Mail::CheckMailsResponse>)> then);
};

class MailInbox : public MailPage {
public:
    engine::Ref<engine::Text> InboxBower;
    engine::Ref<engine::Text> SentMailsBower;
    engine::Ref<engine::Text> NewsBower;
    engine::Ref<engine::Text> RewardsBower;
    engine::Template newMail;  // a PopupWriteNewMail shown inside the page
    engine::Ref<engine::Transform> newMailParent;

    void GetInboxMails();
    void GetFullMail(size_t index, MailInboxPrefab& row);
    void SetMailReaded(const std::string& mailID);
    void DeleteMail(const std::string& id);
    void AnswerMail(const std::string& whom, const std::string& theme, const std::string& mailText,
                    const std::string& id);
    // A new mail addressed by name, written inside the page; one at a time.
    void SendMail();

protected:
    void Reload() override { GetInboxMails(); }
    void OnRow(size_t index, MailInboxPrefab& row) override { GetFullMail(index, row); }
};

class SentMails : public MailPage {
public:
    engine::Ref<engine::Text> SentMailsBower;
    void GetSentMails();
    void GetFullMail(size_t index);

protected:
    void Reload() override { GetSentMails(); }
    void OnRow(size_t index, MailInboxPrefab&) override { GetFullMail(index); }
};

class NewsMail : public MailPage {
public:
    engine::Ref<engine::Text> NewsMailBower;
    void GetNewsMails();
    void GetFullMail(size_t index);

protected:
    void Reload() override { GetNewsMails(); }
    void OnRow(size_t index, MailInboxPrefab&) override { GetFullMail(index); }
};

class RewardsMail : public MailPage {
public:
    engine::Ref<engine::Text> RewardMailsBower;
    engine::Ref<engine::Button> GetAllTheRewards;
    engine::Template rewardRow;  // an achievements row (AchievementUI)

    void GetRewardsMails();
    void GetRewardsFromMail(const std::string& mailId);
    void GetAllRewardsFromMails();
    void OnDisable() override;

protected:
    void Reload() override { GetRewardsMails(); }
    void AddRow(size_t index, bool isSelfSended) override;
    void OnRow(size_t, MailInboxPrefab&) override {}
    // After a claim, whatever the answer: the list as the server has it now.
    void AfterClaim();
};
