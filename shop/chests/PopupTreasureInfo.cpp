/*
 * Shows what a chest holds and how long it takes to open, and sends the request to open it.
 * PopulateWithInfo keeps the chest, which the time text and the open button read later, so it has
 * to run first. The open time decides where OpenChest goes: a chest that needs time is put in a
 * slot, another is used directly. A successful answer closes the popup.
 */
#include "shop/chests/PopupTreasureInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "records/EconomyRecords.h"
#include "records/ItemRecords.h"
#include "widgets/UI_ResourceIcon.h"

namespace Orvenna_Main::Scripts::Popups {

using Kestrune::GameController;
using Kestrune::ResourceRuntime;

// Gives the two largest units and drops the rest: 90000 seconds read "1D : 1H", 3900 read "1H :
// 5M" and 125 read "2M : 5". Numbers are not padded, and 0 reads "0M : 0".
std::string PopupTreasureInfo::OpenTimeText(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60,
                       rest = seconds % 60;
    if (days >= 1) return std::to_string(days) + "D : " + std::to_string(hours) + "H";
    if (seconds >= 3600) return std::to_string(seconds / 3600) + "H : " + std::to_string(minutes) + "M";
    return std::to_string(seconds / 60) + "M : " + std::to_string(rest);
}

// A null chest leaves the popup as it was. A chest without box properties still shows its name,
// text and picture, with both reward headings hidden.
void PopupTreasureInfo::PopulateWithInfo(std::shared_ptr<ResourceRuntime> chest) {
    if (!chest) return;
    Chest = chest;
    const auto& props = chest->BoxProperties;
    engine::Log::Write("PopupTreasureInfo: open time " + std::to_string(props ? props->OpenTime : 0));
    if (Name) Name->SetText(chest->name);
    if (Description) Description->SetText(chest->description);
    if (Picture)
        if (auto* graphics = GameController::Instance().graphics()) {
            Kestrune::ImageArt art = graphics->GetIconUI(chest->graphicPartName);
            Picture->sprite = art.picture;
            Picture->material = art.material;
        }
    // Reads the chest from the field, so it comes after the assignment above.
    CurrentTimeInText();
    // Static, so the two references below have an empty list to point at for as long as they are
    // used when the chest has no properties.
    static const std::vector<Kestrune::ResourceData> kNone;
    const auto& plain = props ? props->PlainRewards : kNone;
    const auto& possible = props ? props->PossibleRewards : kNone;
    if (StaticRewardsText) StaticRewardsText->SetActive(!plain.empty());
    if (PossibleRewardsText) PossibleRewardsText->SetActive(!possible.empty());
    AddReward(plain, StaticRewardsContent.Get());
    AddReward(possible, PossibleRewardsContent.Get());
}

// An open time of 0 or less gives the translated "Open Now". Missing properties are a different
// case: they take the last line and read "0M : 0".
void PopupTreasureInfo::CurrentTimeInText() {
    if (!timeToOpenText) return;
    const auto& props = Chest ? Chest->BoxProperties : nullptr;
    if (props && props->OpenTime <= 0) {
        timeToOpenText->SetText(GameController::Instance().GetTranslate("Open Now"));
        return;
    }
    timeToOpenText->SetText(OpenTimeText(props ? props->OpenTime : 0));
}

// Shows one icon per resource type, merging repeated entries into one range: 5 to 10 and 3 to 7 of
// the same type become "3 - 10". It adds to the holder without clearing it, so the holder is
// expected to be empty.
void PopupTreasureInfo::AddReward(const std::vector<Kestrune::ResourceData>& rewards, engine::GameObject* holder) {
    if (!holder) return;
    // A list searched by type, not a map, so the icons keep the order in which the types first
    // appear.
    std::vector<std::pair<std::string, std::pair<int, int>>> ranges;
    for (const auto& r : rewards) {
        auto at = std::find_if(ranges.begin(), ranges.end(), [&](const auto& e) { return e.first == r.Type; });
        // Puts the bounds in order first, so an entry given as 10 to 5 counts as 5 to 10.
        const int low = std::min(r.Amount.minValue, r.Amount.maxValue), high = std::max(r.Amount.minValue, r.Amount.maxValue);
        if (at == ranges.end()) {
            ranges.push_back({r.Type, {low, high}});
        } else {
            at->second.first = std::min(at->second.first, low);
            at->second.second = std::max(at->second.second, high);
        }
    }
    for (const auto& [type, range] : ranges) {
        auto reward = std::make_shared<ResourceRuntime>(type, range.first, range.first, range.second, true);
        auto* icon = engine::Instantiate<UI_ResourceIcon>(rewardIcon, holder->transform());
        if (!icon) continue;
        icon->PopulateWithInfo(reward, false, false, true, true, true);
        // Set after the icon's own fill so that the range is what remains on it. Equal bounds read
        // as a single number.
        if (icon->indicator && icon->indicator->ProgressText)
            icon->indicator->ProgressText->SetText(range.first == range.second ? std::to_string(range.first)
                                                                                : std::to_string(range.first) + " - " +
                                                                                      std::to_string(range.second));
    }
}

// The popup stays open until the server agrees, so after a failure the player can try again.
void PopupTreasureInfo::OpenChest() {
    if (!Chest) return;
    engine::Ref<PopupTreasureInfo> self(this);
    // Shared by both requests, whose answers differ in type but both carry the success text. The
    // popup may be gone or already closed when it runs, hence the checks.
    auto closeOnSuccess = [self](const std::string& success) {
        if (Kestrune::IOManager::ReadBooleanText(success) == true && self && !self->IsClosed()) self->Close();
    };
    if (Chest->BoxProperties && Chest->BoxProperties->OpenTime > 0) {
        auto request = std::make_shared<PutBoxInSlotRequest>();
        request->resource = Chest->type;
        // The first slot that is neither taken nor locked is used; null entries are passed over.
        for (const auto& slot : Kestrune::Player::Instance().TreasureSlots)
            if (slot && slot->isEmpty() && !slot->isLocked) {
                request->slot = slot->SlotId;
                break;
            }
        Kestrune::IOManager::Instance().SendNewRequest<PutBoxInSlotResponse>(
            "api/SlotUse", request,
            [closeOnSuccess](std::shared_ptr<PutBoxInSlotResponse> answer) { closeOnSuccess(answer->Success); });
        return;
    }
    // Reached when the chest needs no time or has no box properties: one piece of this item type
    // is used up directly.
    auto data = std::make_shared<UseItemData>();
    data->useType = UseItemTypes::USE;
    data->count = 1;
    data->itemType = Chest->type;
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "api/UseItem", data, [closeOnSuccess](std::shared_ptr<EmptyResponse> answer) { closeOnSuccess(answer->Success); });
}

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
namespace {

namespace ui = UiBuild;

// The layout group places the icons side by side with a gap of 16, so AddReward just adds children
// and sets no positions.
engine::GameObject* RewardList(engine::GameObject* window, const char* name, engine::Vector2 at) {
    auto* go = ui::Child(window, name, at, {1100, 220});
    auto* line = go->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 16;
    return go;
}

// Builds the objects and sets the fields that PopulateWithInfo fills. The texts start empty
// because no chest is known yet.
engine::GameObject* BuildTreasureInfo() {
    auto* root = engine::GameObject::CreateUI("PopupTreasureInfo");
    auto* popup = root->AddComponent<PopupTreasureInfo>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1500});
    popup->content = window;
    popup->Name = ui::AddText(ui::Child(window, "Name", {0, 660}, {1000, 90}), "", 56);
    popup->Picture = ui::AddImage(ui::Child(window, "Picture", {-380, 460}, {260, 260}), engine::Color::white(), false);
    popup->Description = ui::AddText(ui::Child(window, "Description", {150, 500}, {700, 160}), "", 36);
    popup->timeToOpenText = ui::AddText(ui::Child(window, "TimeToOpen", {150, 360}, {700, 70}), "", 40);
    popup->rewardIcon = engine::Resources::Load("Widgets/ResourceIcon");
    // Each heading is an object apart from its list, which lets PopulateWithInfo hide it when
    // there is nothing to put below.
    popup->StaticRewardsText = ui::Child(window, "StaticRewardsText", {0, 220}, {1000, 60});
    ui::AddText(popup->StaticRewardsText.Get(), "Rewards", 38);
    popup->StaticRewardsContent = RewardList(window, "StaticRewards", {0, 60});
    popup->PossibleRewardsText = ui::Child(window, "PossibleRewardsText", {0, -120}, {1000, 60});
    ui::AddText(popup->PossibleRewardsText.Get(), "Possible rewards", 38);
    popup->PossibleRewardsContent = RewardList(window, "PossibleRewards", {0, -280});
    popup->openButton = PopupFrame::AddButton(window, "OpenButton", {0, -620}, "Open");
    engine::Ref<PopupTreasureInfo> self(popup);
    popup->openButton->onClick.AddPersistentListener([self] {
        if (self) self->OpenChest();
    });
    auto* exit = ui::Child(window, "ExitButton", {530, 680}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    // The check keeps a click from closing the popup again when a successful answer has closed it
    // already.
    exit->AddComponent<engine::Button>()->onClick.AddPersistentListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupTreasureInfo() { engine::Resources::Register("_Popups/PopupTreasureInfo", BuildTreasureInfo); }

}  // namespace Kestrune
