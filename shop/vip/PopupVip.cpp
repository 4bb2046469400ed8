/*
 * Turns the config's VIP levels into a column of rows. PopupVip::Start makes a VipLevelUI for each
 * level it shows and hands it the level; the row compares the level's points with the player's
 * "vip" resource and shows just the perks the level has. Rows and reward icons are added and never
 * cleared, so a second fill of the same object would double them. The two builders make the
 * objects and set the references.
 */
#include "shop/vip/PopupVip.h"

#include <limits>
#include <memory>
#include <string>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/RewardIconUI.h"

using Kestrune::GameController;
using Kestrune::Player;

namespace {

// The caller builds the value even when the line stays hidden, so a text ending in "#0" can be
// made but never shows.
void Line(const engine::Ref<engine::Text>& text, bool shown, const std::string& value) {
    if (!text) return;
    text->gameObject()->SetActive(shown);
    if (shown) text->SetText(value);
}

}  // namespace

void VipLevelUI::PopulateWithInfo(const Kestrune::VipLevelStatic& data) {
    auto& player = Player::Instance();
    const auto& tr = [](const char* key) { return GameController::Instance().GetTranslate(key); };
    if (titleText) titleText->SetText(player.config().Localised(data.NameLoc));
    const auto* vip = player.namedResources.Find("vip");
    const bool has = vip && *vip && (*vip)->Amount() > 0;  // none held is not having it
    const int points = has ? (*vip)->Amount() : 0;
    // Testing has keeps a level that asks for 0 points from counting as collected by a player with
    // none. With 120 points, a level at 100 is collected and one at 150 is not.
    if (collectedText) collectedText->SetActive(has && points >= data.Points);
    if (progress) {
        progress->CreateStat("vip", points, 0, data.Points, false);
        progress->PopulateWithInfo();
    }
    if (rewardsContent)
        for (const auto& reward : data.Rewards)
            if (auto* icon = engine::Instantiate<RewardIconUI>(rewardIcon, rewardsContent->transform())) {
                icon->transform()->localScale = {0.7f, 0.7f, 0.7f};
                // A new object made from the reward, so the icon shows the level's amount and not
                // what the player holds.
                icon->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>(reward));
            }
    const auto n = [](int v) { return std::to_string(v); };
    // The English texts are the keys given to GetTranslate, so rewording one changes the lookup. A
    // number of 0 hides its line; an OpenArmy of 3 gives the translated text followed by " #3".
    Line(armiesText, data.OpenArmy > 0, tr("Add army slot") + " #" + n(data.OpenArmy));
    Line(arenaBerserkText, data.OpenArenaBerserk, tr("Open access to Berserk mode on Arena"));
    Line(scoutText, data.OpenLocationRaid, tr("Open acess to Scout mode on Adventures"));
    Line(chestsText, data.OpenSlot > 0, tr("Add slot for chests") + " #" + n(data.OpenSlot));
    Line(bonusDustText, data.BonusDisenchant > 0,
         "+" + n(data.BonusDisenchant) + "% " + tr("amount of dust in Disenchanting"));
    Line(bonusEnergyText, data.BonusEndurance > 0, "+" + n(data.BonusEndurance) + " " + tr("to maximum Energy"));
    Line(bonusManaText, data.BonusFatigue > 0, "+" + n(data.BonusFatigue) + " " + tr("to maximum Mana"));
}

void PopupVip::Start() {
    Popup::Start();
    if (!content) return;
    for (const auto& level : Player::Instance().config().VipsLevels) {
        if (level.Number == 0) continue;
        if (auto* ui = engine::Instantiate<VipLevelUI>(row, content->transform())) ui->PopulateWithInfo(level);
    }
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;
constexpr const char* kRow = "_Vip/VipLevelRow";

engine::GameObject* BuildRow() {
    auto* root = engine::GameObject::CreateUI("VipLevelRow");
    dynamic_cast<engine::RectTransform*>(root->transform())->sizeDelta = {1300, 420};
    ui::AddImage(root, {0.2f, 0.15f, 0.3f, 1});
    auto* row = root->AddComponent<VipLevelUI>();
    row->titleText = ui::AddText(ui::Child(root, "Title", {-400, 160}, {400, 70}), "", 44);
    row->collectedText = ui::Child(root, "Collected", {450, 160}, {300, 60});
    ui::AddText(row->collectedText.Get(), "Collected", 34);
    row->progress = IndicatingBar::Build(root, "Progress");
    row->progress->transform()->localPosition = {100, 160, 0};
    row->progress->showMaxValue = true;
    row->progress->showShort = false;
    auto* rewards = ui::Child(root, "Rewards", {-380, -60}, {500, 200});
    rewards->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 8;
    row->rewardsContent = rewards;
    row->rewardIcon = engine::Resources::Load("Widgets/RewardIcon");
    // Seven lines, centred at 90, 48, 6 and so on down to -162, in the order of the list. The
    // places are fixed, so a hidden perk leaves its gap, and an eighth line at -204 would crowd
    // the lower edge of the 420-high row.
    float y = 90;
    for (auto* field : {&row->armiesText, &row->arenaBerserkText, &row->scoutText, &row->chestsText, &row->bonusDustText,
                        &row->bonusEnergyText, &row->bonusManaText}) {
        *field = ui::AddText(ui::Child(root, "Perk", {300, y}, {700, 40}), "", 28);
        y -= 42;
    }
    return root;
}

engine::GameObject* BuildPopupVip() {
    auto* root = engine::GameObject::CreateUI("PopupVip");
    auto* popup = root->AddComponent<PopupVip>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2400});
    ui::AddText(ui::Child(window, "Title", {0, 1120}, {1200, 100}), "VIP", 60);
    popup->row = engine::Resources::Load(kRow);
    auto* content = ui::Child(window, "Content", {0, -40}, {1300, 2200});
    // Stacks the rows, so Start sets no positions and the level order is the order on screen.
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    popup->content = content;
    auto* exit = ui::Child(window, "ExitButton", {630, 1130}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupVip> self(popup);
    exit->AddComponent<engine::Button>()->onClick.AddPersistentListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupVip() {
    // The name must be the one BuildPopupVip loads; the row is registered first so that it can be
    // found by the time the popup is built.
    engine::Resources::Register(kRow, BuildRow);
    engine::Resources::Register("_Popups/PopupVip", BuildPopupVip);
}

}  // namespace Kestrune
