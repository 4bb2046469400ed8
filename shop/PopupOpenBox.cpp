/*
 * Shows what a box holds and, on OK, asks the game server to use it. The inventory reaches this
 * popup through a hook installed at registration, which passes the box and a callback for
 * afterwards. The fill step binds both to the OK button, and the popup closes and the callback
 * runs once the server has confirmed. The exit button closes without sending a request.
 */
#include "shop/PopupOpenBox.h"

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "records/ItemRecords.h"
#include "widgets/PopupInventory.h"
#include "widgets/RewardIconUI.h"

using Kestrune::ResourceRuntime;

// Each part is filled if its widget exists, and a box without properties still gets its item,
// texts and button. A null box leaves the popup untouched.
void PopupOpenBox::PopulateWithInfo(std::shared_ptr<ResourceRuntime> box,
                                    std::function<void(bool)> additionalInstructions) {
    if (!box) return;
    if (Item) Item->PopulateData(box);
    const auto& props = box->BoxProperties;
    if (Content && props) {
        for (const auto* list : {&props->PlainRewards, &props->PossibleRewards})
            for (const auto& reward : *list)
                if (auto* icon = engine::Instantiate<RewardIconUI>(rewardIcon, Content->transform())) {
                    auto resource = std::make_shared<ResourceRuntime>(reward);
                    icon->PopulateWithInfo(resource);
                    // The popup keeps the resource made for each icon, a copy of the box's reward
                    // record.
                    Rewards.push_back(std::move(resource));
                }
    }
    if (descriptionText) descriptionText->SetText(box->description);
    if (rewardText) {
        // One possible reward is enough for the "some of these" text: a box with two plain rewards
        // and one possible uses it. A box without properties gets the guaranteed text.
        const bool someOf = props && !props->PossibleRewards.empty();
        rewardText->SetText(Kestrune::GameController::Instance().GetTranslate(
            someOf ? "You can get some of these items" : "You will receive these items guaranteed"));
    }
    if (!OkButton) return;
    OkButton->onClick.RemoveAllListeners();
    engine::Ref<PopupOpenBox> self(this);
    OkButton->onClick.AddListener([self, box, additionalInstructions] {
        if (self) self->Open(box, additionalInstructions);
    });
}

void PopupOpenBox::Open(std::shared_ptr<ResourceRuntime> box, std::function<void(bool)> additionalInstructions) {
    auto data = std::make_shared<UseItemData>();
    data->useType = UseItemTypes::USE;
    // The amount comes from the item's counter at the moment of the click; without a counter one
    // box is used.
    data->count = Item && Item->currentAmount ? Item->currentAmount->EffectiveValue() : 1;
    data->itemType = box->type;
    engine::Ref<PopupOpenBox> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/UseItem", data, [self, additionalInstructions](std::shared_ptr<EmptyResponse> answer) {
            // Anything that doesn't read as true leaves the popup open and skips the callback, so
            // OK can be pressed again.
            if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) return;
            if (self && !self->IsClosed()) self->Close();
            // Runs even if the popup was closed or destroyed while waiting, because the server has
            // used the box by then and the caller still has to hear of it.
            if (additionalInstructions) additionalInstructions(true);
        });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupOpenBox() {
    auto* root = engine::GameObject::CreateUI("PopupOpenBox");
    auto* popup = root->AddComponent<PopupOpenBox>();
    auto* window = PopupFrame::Build(popup, root, {1300, 1300});
    popup->descriptionText = UiBuild::AddText(UiBuild::Child(window, "DescriptionText", {0, 540}, {1200, 120}), "", 44);
    // Open reads the count from this widget.
    popup->Item = GUI::ResourceWithCounter::Build(window, "Item");
    popup->Item->transform()->localPosition = {0, 230, 0};
    popup->rewardText = UiBuild::AddText(UiBuild::Child(window, "RewardText", {0, -60}, {1200, 80}), "", 40);
    popup->Content = PopupFrame::AddRewardRow(window, "RewardsContent", {0, -260}, {1200, 300})->gameObject();
    popup->rewardIcon = engine::Resources::Load("Widgets/RewardIcon");
    popup->OkButton = PopupFrame::AddButton(window, "OkButton", {0, -540}, "OK");
    auto* exit = UiBuild::Child(window, "ExitButton", {580, 580}, {110, 110});
    UiBuild::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupOpenBox> self(popup);
    popup->CloseButton = exit->AddComponent<engine::Button>();
    popup->CloseButton->onClick.AddListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupOpenBox() {
    engine::Resources::Register("_Popups/PopupOpenBox", BuildPopupOpenBox);
    PopupInventory::OpenBox.Install(
        [](BaseScene& scene, std::shared_ptr<ResourceRuntime> box, std::function<void(bool)> afterOpen) {
            // Box and callback are captured by value, so they stay valid whenever the popup is
            // handed over. If no popup comes, nothing is filled and afterOpen is not called.
            scene.OpenPopup<PopupOpenBox>("PopupOpenBox", [box, afterOpen](PopupOpenBox* popup) {
                if (popup) popup->PopulateWithInfo(box, afterOpen);
            });
        });
}

}  // namespace Kestrune
