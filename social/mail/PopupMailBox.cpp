/*
 * Builds the mailbox popup and registers it under its resource name. The builder makes a window, a
 * tab bar and four pages, and hands the pages the templates they fill with mail. The pages share
 * state through the counters: the inbox page refers to all four, and each other page holds the
 * same label for its own count. Opening the popup runs Start, which wires the write button, and
 * taking it down asks the server side for a fresh player state.
 */
#include "social/mail/PopupMailBox.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shop/achievements/AchievementUI.h"
#include "social/mail/MailPages.h"
#include "social/mail/PopupWriteNewMail.h"
#include "widgets/TabController.h"

void PopupMailBox::Start() {
    Popup::Start();
    if (!SendNew) return;
    // Cleared first, so the button ends up with just this one action even if something was
    // attached before. The scene is looked up at the tap, not now, so the popup opens in whichever
    // scene is current then.
    SendNew->onClick.RemoveAllListeners();
    SendNew->onClick.AddListener([] {
        if (BaseScene* scene = Kestrune::GameController::Instance().scene())
            scene->OpenPopup<PopupWriteNewMail>("PopupWriteNewMail");
    });
}

// Closed or taken down with its scene, the mailbox leaves the player's badges current.
void PopupMailBox::OnDestroy() {
    Kestrune::IOManager::Instance().UpdatePlayerState();
    Popup::OnDestroy();
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;

// A vertical list whose entries keep their own size: the layout neither controls nor stretches
// them, it just stacks them 10 units apart.
engine::Transform* Column(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = ui::Child(parent, name, at, size);
    auto* column = go->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    return go->transform();
}

// The parts every page has: the list, the open mail's place and the empty note.
template <class Page>
Page* BuildPage(engine::GameObject* window, const char* name) {
    auto* go = ui::Child(window, name, {0, -120}, {1340, 1900});
    auto* page = go->AddComponent<Page>();
    page->GridParent = Column(go, "GridParent", {0, 420}, {1320, 1000});
    page->MailFullParent = ui::Child(go, "MailFullParent", {0, -520}, {1320, 820})->transform();
    page->previewRow = engine::Resources::Load(MailTemplates::kPreviewRow);
    page->fullMail = engine::Resources::Load(MailTemplates::kFullMail);
    auto* note = AccountPopups::AddLabel(go, "NoMessages", {0, 700}, {1200, 80}, "No messages", 40);
    // Hidden from the start, so a page that has not looked at its mail yet does not claim to be
    // empty.
    note->gameObject()->SetActive(false);
    page->NoMessages = note->gameObject();
    return page;
}

engine::Text* Counter(engine::GameObject* page, const char* name, engine::Vector2 at) {
    return AccountPopups::AddLabel(page, name, at, {300, 60}, "0", 34);
}

engine::GameObject* BuildMailBox() {
    auto* root = engine::GameObject::CreateUI("PopupMailBox");
    auto* popup = root->AddComponent<PopupMailBox>();
    engine::Button* close = nullptr;
    auto* window = AccountPopups::BuildWindow(popup, root, {1400, 2400}, "Mail", &close);
    auto* tabs = GUI::BuildTabBar(window, "Tabs", {0, 960}, {1300, 140});
    // Tabs are named after their labels: an inactive label reads in small capitals.
    for (const char* label : {"Inbox", "Sent", "News", "Rewards"})
        if (engine::GameObject* tab = GUI::AddTemplateTab(tabs, label)) {
            tab->name = label;
            // Set just while it is still null, so the first tab that was really made wins.
            if (!tabs->currentTab) tabs->currentTab = tab->transform();  // the inbox opens first
        }

    auto* inbox = BuildPage<MailInbox>(window, "MailInbox");
    // The counters hang on the tab bar, not on the inbox page, so they stay visible when that page
    // is switched off. They stand 320 units apart, from -480 to 480, one for each tab.
    inbox->InboxBower = Counter(tabs->gameObject(), "InboxBower", {-480, -90});
    inbox->SentMailsBower = Counter(tabs->gameObject(), "SentMailsBower", {-160, -90});
    inbox->NewsBower = Counter(tabs->gameObject(), "NewsBower", {160, -90});
    inbox->RewardsBower = Counter(tabs->gameObject(), "RewardsBower", {480, -90});
    inbox->newMail = engine::Resources::Load("_Popups/PopupWriteNewMail");
    inbox->newMailParent = ui::Stretched(inbox->gameObject(), "NewMailParent")->transform();
    engine::Ref<MailInbox> inboxRef(inbox);
    PopupFrame::AddButton(inbox->gameObject(), "NewMail", {560, 900}, "New")->onClick.AddPersistentListener([inboxRef] {
        if (inboxRef) inboxRef->SendMail();
    });
    auto* sent = BuildPage<SentMails>(window, "SentMails");
    sent->SentMailsBower = inbox->SentMailsBower;
    auto* news = BuildPage<NewsMail>(window, "NewsMail");
    news->NewsMailBower = inbox->NewsBower;
    auto* rewards = BuildPage<RewardsMail>(window, "RewardsMail");
    rewards->RewardMailsBower = inbox->RewardsBower;
    rewards->rewardRow = engine::Resources::Load(Orvenna_Main::Scripts::GUI::AchievementUI::kTemplate);
    rewards->GetAllTheRewards = PopupFrame::AddButton(rewards->gameObject(), "GetAllTheRewards", {0, -860}, "Get all");
    rewards->GetAllTheRewards->gameObject()->SetActive(false);
    engine::Ref<RewardsMail> rewardsRef(rewards);
    rewards->GetAllTheRewards->onClick.AddPersistentListener([rewardsRef] {
        if (rewardsRef) rewardsRef->GetAllRewardsFromMails();
    });
    // Matches the tab chosen above: the inbox page alone starts active.
    for (MailPage* page : std::initializer_list<MailPage*>{sent, news, rewards}) page->gameObject()->SetActive(false);
    // Same order as the labels in the loop above. A new tab needs its label and its page at the
    // same position in both lists.
    tabs->ContentTabs = {inbox->gameObject(), sent->gameObject(), news->gameObject(), rewards->gameObject()};

    popup->SendNew = AccountPopups::AddButton(window, "SendNew", {-480, 1090}, "Write", {360, 120});
    return root;
}

}  // namespace

// BuildMailBox loads by name what the other three calls register: the two mail views, the reward
// row and the write-mail popup. All of them must have run before a mailbox is built.
void RegisterMailTemplates() {
    MailTemplates::RegisterMailViewTemplates();
    Orvenna_Main::Scripts::GUI::AchievementUI::RegisterTemplate();
    engine::Resources::Register("_Popups/PopupMailBox", BuildMailBox);
    RegisterPopupWriteNewMailTemplate();
}

}  // namespace Kestrune
