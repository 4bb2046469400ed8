/*
 * Fills one popup row from an achievement, a daily task or a mail, and builds the row template
 * that these fills rely on. Each fill sets the texts, picks a picture through SetArt, adds reward
 * icons and decides which of the overlapping controls on the right is visible. The fills find a
 * picture's holder by walking up a fixed number of parents, so they depend on the nesting made in
 * BuildRow. Widgets that are not set are skipped.
 */
#include "shop/achievements/AchievementUI.h"

#include <algorithm>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune::Orvenna_Main::Scripts::GUI {

namespace {

// Switches the component's whole game object, so its children, such as a button's label, appear
// and vanish with it.
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Mail texts are shown as written, never as markup.
std::string Plain(const std::string& text) {
    // Wrapping each '<' alone is enough to stop a tag from starting: "<b>" becomes
    // "<noparse><</noparse>b>" and reads as typed.
    std::string out;
    for (char c : text) out += c == '<' ? std::string("<noparse><</noparse>") : std::string(1, c);
    return out;
}
// Walks up the given number of parents; 0 gives the component's own object, and running out of
// parents gives null.
engine::GameObject* Holder(engine::Component* c, int levels) {
    engine::Transform* t = c ? c->transform() : nullptr;
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// Icons are added to whatever the grid already holds and nothing here clears it, so a row is meant
// to be filled once. Each icon gets its own ResourceRuntime made from the reward, and the scale
// lets the fills use different icon sizes.
template <class Reward>
void AchievementUI::AddRewards(const std::vector<Reward>& rewards, float scale) {
    if (!RewardsGrid) return;
    for (const auto& reward : rewards) {
        auto* icon = engine::Instantiate<UI_ResourceIcon>(rewardIcon, RewardsGrid->transform());
        if (!icon) continue;
        icon->transform()->localScale = {scale, scale, scale};
        icon->PopulateWithInfo(std::make_shared<ResourceRuntime>(reward), false, false, true, true, true);
        icon->ShowBackground(false);
        if (icon->indicator && icon->indicator->NameText) icon->indicator->NameText->gameObject()->SetActive(false);
    }
}

// Looks among the achievement icons first and, only with itemFallback, among the general UI icons.
// When neither has the name, the image keeps the picture it had. Sprite and material are replaced
// together, so no material is left over from an earlier picture.
void AchievementUI::SetArt(engine::Image* image, const std::string& graphicPartName, bool itemFallback) {
    auto* graphics = GameController::Instance().graphics();
    if (!image || graphicPartName.empty() || !graphics) return;
    ImageArt art = graphics->GetAchievementIcon(graphicPartName);
    if (!art.picture && itemFallback) art = graphics->GetIconUI(graphicPartName);
    if (!art.picture) return;
    image->sprite = art.picture;
    image->material = art.material;
}

void AchievementUI::ShowAvatarHolder() { Show(Holder(Avatar.Get(), 2), true); }

void AchievementUI::SetGetItLabel(const std::string& text) {
    if (!GetItButton) return;
    if (auto* label = GetItButton->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

// A null achievement leaves the row untouched.
void AchievementUI::PopulateWithInfo(std::shared_ptr<AchievementRuntime> achievement) {
    if (!achievement) return;
    Achievement = achievement;
    if (Progress) {
        Progress->CreateStat("Progress", achievement->Progress, 0, achievement->Needed, false);
        Progress->PopulateWithInfo();
    }
    if (Name) Name->SetText(achievement->Name);
    if (Description) Description->SetText(achievement->Description);
    SetArt(AchievIcon.Get(), achievement->GraphicPartName, false);
    AddRewards(achievement->Rewards, 0.75f);
    Show(Holder(AchievIcon.Get(), 1), true);
    // Reaching the goal exactly is enough: 5 of 5 shows the get-it button, 4 of 5 the see-all
    // button. The two share one position, so exactly one is shown.
    const bool reached = achievement->Progress >= achievement->Needed;
    Show(SeeAllButton.Get(), !reached);
    Show(GetItButton.Get(), reached);
}

void AchievementUI::PopulateWithInfo(const DailyTask& data) {
    const auto& config = Player::Instance().config();
    if (Progress) {
        if (data.Progress) {
            Show(Progress.Get(), true);
            // The maximum is raised to Have when the player overshoots: with 7 of 5 needed the bar
            // runs from 0 to 7 and is full, while 3 of 5 keeps the maximum at 5.
            Progress->CreateStat("Progress", data.Progress->Have, 0, std::max(data.Progress->Need, data.Progress->Have),
                                 false);
            Progress->PopulateWithInfo();
        } else {
            Show(Progress.Get(), false);
        }
    }
    // An empty name or description leaves the text already in the row.
    if (Name && !data.Name.empty()) Name->SetText(config.Localised(data.Name));
    if (Description && !data.Description.empty()) Description->SetText(config.Localised(data.Description));
    SetArt(Avatar.Get(), data.GraphicPartName, true);
    Show(SeeAllButton.Get(), false);
    // Reads the state of the bar, so it has to come after the bar is filled above. A task without
    // progress data never counts as full, and so shows no get-it button here.
    const bool full = data.Progress && Progress && Progress->gameObject()->activeSelf() && Progress->isFull();
    // An obtained task shows only the collected label, a full one that is not obtained only the
    // button, and an unfinished one neither.
    Show(GetItButton.Get(), full && !data.Obtained);
    Show(CollectedText.Get(), data.Obtained);
    AddRewards(data.Rewards, 0.85f);
    ShowAvatarHolder();
    if (AvatarText)
        AvatarText->SetText(GameController::Instance().GetTranslate("Level") + " " + std::to_string(data.Level));
}

// A mail has no progress to reach, so the bar is hidden and the get-it button is shown at once.
// Header and sender name come from the mail itself and go through Plain; the description is a
// fixed translated line.
void AchievementUI::PopulateWithInfo(const Mail::MailData& data) {
    Show(Progress.Get(), false);
    if (Name) Name->SetText(Plain(data.Header));
    if (Description) Description->SetText(GameController::Instance().GetTranslate("Your Reward is:"));
    SetArt(Avatar.Get(), data.FromGaraphicPartName, true);
    Show(SeeAllButton.Get(), false);
    Show(GetItButton.Get(), true);
    AddRewards(data.Attachments, 0.75f);
    ShowAvatarHolder();
    if (AvatarText) AvatarText->SetText(Plain(data.FromName));
}

namespace {

namespace ui = UiBuild;

// Both picture holders occupy the left side and start hidden, so a fill reveals just the one it
// uses.
engine::GameObject* BuildRow() {
    auto* root = engine::GameObject::CreateUI("AchievementRow");
    dynamic_cast<engine::RectTransform*>(root->transform())->sizeDelta = {1300, 300};
    auto* row = root->AddComponent<AchievementUI>();
    row->background = ui::AddImage(root, {0.2f, 0.18f, 0.15f, 1});
    auto* iconHolder = ui::Child(root, "AchievIconHolder", {-540, 0}, {200, 200});
    // The icon sits directly in its holder, one level down, which is the count the achievement
    // fill passes to Holder.
    row->AchievIcon = ui::AddImage(ui::Child(iconHolder, "AchievIcon", {0, 0}, {180, 180}), engine::Color::white(), false);
    iconHolder->SetActive(false);
    auto* avatarHolder = ui::Child(root, "AvatarHolder", {-540, 0}, {200, 260});
    // The extra frame puts the avatar two levels below its holder, matching the 2 in
    // ShowAvatarHolder; a change to this nesting must change that number too.
    auto* frame = ui::Child(avatarHolder, "AvatarFrame", {0, 30}, {180, 180});
    row->Avatar = ui::AddImage(ui::Child(frame, "Avatar", {0, 0}, {170, 170}), engine::Color::white(), false);
    row->AvatarText = ui::AddText(ui::Child(avatarHolder, "AvatarText", {0, -100}, {200, 50}), "", 28);
    avatarHolder->SetActive(false);
    row->Name = ui::AddText(ui::Child(root, "Name", {-100, 110}, {650, 60}), "", 40);
    row->Description = ui::AddText(ui::Child(root, "Description", {-100, 50}, {650, 60}), "", 30);
    row->Progress = IndicatingBar::Build(root, "Progress");
    row->Progress->transform()->localPosition = {-100, -10, 0};
    row->Progress->showMaxValue = true;
    row->Progress->showShort = false;
    auto* rewards = ui::Child(root, "Rewards", {-100, -90}, {650, 120});
    rewards->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 6;
    row->RewardsGrid = rewards;
    row->rewardIcon = engine::Resources::Load("Widgets/ResourceIcon");
    row->timer = ::Orvenna_Main::TimerUI::Build(root, "Timer");
    row->timer->transform()->localPosition = {450, 110, 0};
    row->GetItButton = PopupFrame::AddButton(root, "GetIt", {450, -40}, "Get");
    row->SeeAllButton = PopupFrame::AddButton(root, "SeeAll", {450, -40}, "See all");
    row->CollectedText = ui::Child(root, "Collected", {450, -40}, {260, 60});
    ui::AddText(row->CollectedText.Get(), "Collected", 34);
    // Must start hidden, because only the daily task fill ever switches this label; the
    // achievement and mail fills leave it as built.
    row->CollectedText->SetActive(false);
    return root;
}

}  // namespace

void AchievementUI::RegisterTemplate() { engine::Resources::Register(kTemplate, BuildRow); }

}  // namespace Kestrune::Orvenna_Main::Scripts::GUI
