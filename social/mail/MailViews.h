#pragma once
// The mailbox's two views: a preview row of one mail, and the open mail with its buttons and
// attachments. Player text (subjects, bodies, names) is shown as typed: markup in it is escaped.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/MailRecords.h"

class MailInboxPrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> theme;
    engine::Ref<engine::Text> date;
    engine::Ref<engine::Text> nickName;
    engine::Ref<engine::Image> Icon;  // its grandparent is the avatar area
    engine::Ref<engine::GameObject> Readedmark;

    // Subject, date, the other party's name and avatar (the recipient's when isSelfSended); the
    // avatar area opens that party's profile when its id is a decimal number.
    void InitiateMailPreview(const Kestrune::Mail::MailData& data, bool isSelfSended);
    // The row's own tap (opening the mail); replaces an earlier one.
    engine::Button* RowButton();
};

class MailFullPrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mailFullText;
    engine::Ref<engine::Button> Answer;
    engine::Ref<engine::Button> Delete;
    engine::Ref<engine::Button> GetRewards;
    engine::Ref<engine::Button> translateButton;
    engine::Ref<engine::GameObject> RewardsContent;
    engine::Template rewardIcon;  // carries a RewardIconUI

    // The body as the player wrote it.
    void SetText(const std::string& text);
    void PopulateWithRewards(const std::vector<Kestrune::ResourceStringData>& rewards);
    void ShowGetRewardsButton();
    void HideButtons();
    // Shows Delete, Answer and the translate button, which translates the body once.
    void ShowAnswerAndDeleteButtons();

private:
    std::string original_;
};

namespace Kestrune::MailTemplates {
constexpr const char* kPreviewRow = "_Mail/MailInboxPrefab";
constexpr const char* kFullMail = "_Mail/MailFullPrefab";
void RegisterMailViewTemplates();
}  // namespace Kestrune::MailTemplates
