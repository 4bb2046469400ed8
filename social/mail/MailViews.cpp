/*
 * Fills the two mail views, the preview row and the opened mail, and builds the templates they are
 * made from. The row shows the other party, the recipient of a sent mail or else the sender, and
 * its avatar opens that player's profile. The opened mail keeps its raw text next to the escaped
 * one on screen, because the translation starts from it. Its buttons start hidden in the template,
 * and the show methods bring up those that suit the kind of mail.
 */
#include "social/mail/MailViews.h"

#include <charconv>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "social/ChatLine.h"
#include "social/profile/PopupPlayerInfo.h"
#include "widgets/RewardIconUI.h"

using Kestrune::ChatLine::EscapeMarkup;

namespace {

// Like the mail pages' number check but limited to int: with 32 bits "3000000000" gives nothing,
// as do an empty text and "7x".
std::optional<int> DecimalId(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ShowIcon(engine::Image* icon, const std::string& graphicPartName) {
    if (!icon) return;
    if (auto* graphics = Kestrune::GameController::Instance().graphics()) {
        Kestrune::ImageArt art = graphics->GetIconUI(graphicPartName);
        // Both are set together, so a refilled icon does not keep the material of the picture
        // before; without a graphics collection the icon stays as it is.
        icon->sprite = art.picture;
        icon->material = art.material;
    }
}

// Finds or adds the button and empties it, so that filling a row twice does not stack listeners.
// Each call drops what was added before: take the button once and then add to it, as
// MailPage::AddRow does with RowButton.
engine::Button* FreshButton(engine::GameObject* go) {
    auto* button = go->GetComponent<engine::Button>();
    if (!button) button = go->AddComponent<engine::Button>();
    button->onClick.RemoveAllListeners();
    return button;
}

}  // namespace

void MailInboxPrefab::InitiateMailPreview(const Kestrune::Mail::MailData& data, bool isSelfSended) {
    if (theme) theme->text = EscapeMarkup(data.Header);
    if (date) date->text = EscapeMarkup(data.Date);
    const std::string& name = isSelfSended ? data.ToName : data.FromName;
    if (nickName) nickName->text = EscapeMarkup(name);
    if (Readedmark) Readedmark->SetActive(data.Readed != "false");
    ShowIcon(Icon.Get(), isSelfSended ? data.ToGaraphicPartName : data.FromGaraphicPartName);
    // The tap area is found by climbing from the icon, Icon to Frame to AvatarArea in the
    // template, so that nesting must stay.
    engine::Transform* frame = Icon ? Icon->transform()->parent() : nullptr;
    engine::Transform* area = frame ? frame->parent() : nullptr;
    if (!area) return;
    // Emptied before the id is checked, so a refilled row whose new party has no numeric id does
    // not open the previous one's profile.
    engine::Button* open = FreshButton(area->gameObject());
    std::optional<int> id = DecimalId(isSelfSended ? data.ToID : data.FromID);
    if (!id) return;  // a party without a numeric id has no profile to open
    // Captures a copy of the name as it came, not the escaped one in the label.
    open->onClick.AddListener([id = *id, name] { Kestrune::OpenOtherPlayerProfile(id, name); });
}

engine::Button* MailInboxPrefab::RowButton() { return FreshButton(gameObject()); }

void MailFullPrefab::SetText(const std::string& text) {
    original_ = text;
    if (mailFullText) mailFullText->text = EscapeMarkup(text);
}

void MailFullPrefab::PopulateWithRewards(const std::vector<Kestrune::ResourceStringData>& rewards) {
    if (!RewardsContent) return;
    if (rewards.empty()) {
        RewardsContent->SetActive(false);
        return;
    }
    for (const auto& r : rewards)
        if (auto* icon = engine::Instantiate<RewardIconUI>(rewardIcon, RewardsContent->transform()))
            icon->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>(r));
    ShowGetRewardsButton();
}

void MailFullPrefab::ShowGetRewardsButton() {
    if (GetRewards) GetRewards->gameObject()->SetActive(true);
}

void MailFullPrefab::HideButtons() {
    // translateButton is not touched; a view from BuildFullMail starts with it hidden, so sent and
    // news mails open without it.
    for (auto* b : {Delete.Get(), Answer.Get(), GetRewards.Get()})
        if (b) b->gameObject()->SetActive(false);
}

void MailFullPrefab::ShowAnswerAndDeleteButtons() {
    for (auto* b : {Delete.Get(), Answer.Get(), translateButton.Get()})
        if (b) b->gameObject()->SetActive(true);
    if (!translateButton) return;
    engine::Ref<MailFullPrefab> self(this);
    // A second call replaces the listener; otherwise one tap would send two translations.
    translateButton->onClick.RemoveAllListeners();
    translateButton->onClick.AddListener([self] {
        if (!self) return;
        // Hidden while the request runs, so that it cannot be tapped twice; the callback brings it
        // back on an error or an empty result.
        self->translateButton->gameObject()->SetActive(false);
        const std::string target = Kestrune::Player::Instance().config().Localisation;
        engine::services::Services::Current().WebTranslation().Translate(
            self->original_, "", target, [self](const std::string& translation, const std::string& error) {
                // The mail may have been closed in the meantime, which destroys the view.
                if (!self) return;
                // The italic tags are added after the escaping, which would otherwise take them in
                // too.
                const std::string shown = EscapeMarkup(translation) + "  (<i>translated</i>)";
                engine::Log::Write("Translate result:  " + shown + "    ERROR:  " + error);
                if (!error.empty() || translation.empty()) {
                    // The original stays; the player may try again.
                    if (self->translateButton) self->translateButton->gameObject()->SetActive(true);
                    return;
                }
                if (self->mailFullText) self->mailFullText->text = shown;
            });
    });
}

namespace Kestrune::MailTemplates {
namespace ui = UiBuild;

namespace {

engine::GameObject* BuildPreviewRow() {
    auto* root = engine::GameObject::CreateUI("MailInboxPrefab");
    root->rectTransform()->sizeDelta = {1300, 170};
    ui::AddImage(root, ui::kWindow);
    auto* row = root->AddComponent<MailInboxPrefab>();
    row->theme = ui::AddText(ui::Child(root, "Subject", {120, 30}, {900, 70}), "", 40);
    row->nickName = ui::AddText(ui::Child(root, "NickName", {0, -45}, {640, 60}), "", 34);
    row->date = ui::AddText(ui::Child(root, "Date", {430, -45}, {300, 60}), "", 30);
    auto* area = ui::Child(root, "AvatarArea", {-560, 0}, {150, 150});
    ui::AddImage(area, engine::Color::clear());
    auto* frame = ui::Child(area, "Frame", {0, 0}, {140, 140});
    row->Icon = ui::AddImage(ui::Child(frame, "Icon", {0, 0}, {130, 130}), engine::Color::white(), false);
    auto* mark = ui::Child(root, "Readedmark", {600, 40}, {50, 50});
    ui::AddImage(mark, {0.3f, 0.7f, 0.3f, 1}, false);
    row->Readedmark = mark;
    return root;
}

engine::GameObject* BuildFullMail() {
    auto* root = engine::GameObject::CreateUI("MailFullPrefab");
    root->rectTransform()->sizeDelta = {1300, 800};
    ui::AddImage(root, ui::kWindow);
    auto* view = root->AddComponent<MailFullPrefab>();
    view->mailFullText = ui::AddText(ui::Child(root, "MailFullText", {0, 150}, {1200, 420}), "", 38);
    auto* rewards = ui::Child(root, "RewardsContent", {0, -150}, {1200, 180});
    auto* rowLayout = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 12;
    view->RewardsContent = rewards;
    view->rewardIcon = engine::Resources::Load("Widgets/RewardIcon");
    view->Answer = PopupFrame::AddButton(root, "Answer", {-420, -320}, "Answer");
    view->Delete = PopupFrame::AddButton(root, "Delete", {0, -320}, "Delete");
    // Shares its place with Delete, so the two are not to be shown together.
    view->GetRewards = PopupFrame::AddButton(root, "GetRewards", {0, -320}, "Get rewards");
    view->translateButton = PopupFrame::AddButton(root, "Translate", {420, -320}, "Translate");
    for (auto* b : {view->Answer.Get(), view->Delete.Get(), view->GetRewards.Get(), view->translateButton.Get()})
        b->gameObject()->SetActive(false);
    return root;
}

}  // namespace

void RegisterMailViewTemplates() {
    engine::Resources::Register(kPreviewRow, BuildPreviewRow);
    engine::Resources::Register(kFullMail, BuildFullMail);
}

}  // namespace Kestrune::MailTemplates
