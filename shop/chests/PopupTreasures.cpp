/*
 * Draws chest slots and boxes from Player's state. OnEnable first numbers the slot widgets, since
 * PrepareSlots and UpdateSlotsState walk numberedSlots, then binds the claim buttons, draws the
 * slots and lists the boxes. A tap on a box goes through PopupTreasureInfo and a claim through a
 * server request; the closing of the one and the reply to the other both lead to UpdateSlotsState,
 * which empties the slots and draws them anew. BuildTreasures assembles the object tree and sets
 * the references these methods use.
 */
#include "shop/chests/PopupTreasures.h"

#include <string>

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"
#include "model/shop/TreasureSlotRuntime.h"
#include "records/EconomyRecords.h"
#include "shop/chests/PopupTreasureInfo.h"
#include "shop/vip/PopupVip.h"
#include "widgets/TimerUI.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::Player;
using Kestrune::ResourceRuntime;
using ::Orvenna_Main::Scripts::GUI::TreasureSlotContainer;

namespace Orvenna_Main::Scripts::GUI {

void TreasureSlotContainer::onLockedButtonClick() {
    if (auto* scene = Kestrune::GameController::Instance().scene()) scene->OpenPopup<PopupVip>("PopupVip");
}

}  // namespace Orvenna_Main::Scripts::GUI

namespace {

// The fill of every box icon here: no maximum, not red, green when full, short, a description on
// tap (which the callers then take away), no background, no amount text.
void FillBoxIcon(UI_ResourceIcon& icon, std::shared_ptr<ResourceRuntime> box) {
    icon.PopulateWithInfo(std::move(box), false, false, true, true, true);
    icon.ShowBackground(false);
    if (icon.indicator && icon.indicator->ProgressText) icon.indicator->ProgressText->gameObject()->SetActive(false);
    // Must follow the fill, which adds the description tap. Slot icons stay without a listener
    // after this, while PopulateBoxes adds its own and turns the amount text back on.
    if (icon.button) icon.button->onClick.RemoveAllListeners();
}

}  // namespace

void PopupTreasures::OnEnable() {
    Popup::OnEnable();
    // Rebuilt at each enabling. Numbers start at 1 and a missing widget leaves a gap: with
    // slots[1] null, slots[2] is still number 3. The position is later matched with SlotId and
    // OpenSlot, so it has to count the same way.
    numberedSlots.clear();
    for (size_t k = 0; k < slots.size(); ++k) {
        if (!slots[k]) continue;
        numberedSlots[int(k) + 1] = slots[k];
        slots[k]->position = int(k) + 1;
    }
    PrepareSlots();
    UpdateSlotsState();
    PopulateBoxes();
}

// Sets what does not depend on the slots' contents, the VIP text and the claim listener, so a
// later redraw need not call it again.
void PopupTreasures::PrepareSlots() {
    const auto& levels = Player::Instance().config().VipsLevels;
    engine::Ref<PopupTreasures> self(this);
    for (auto& [number, widget] : numberedSlots) {
        if (!widget) continue;
        // No level opens the slot: the last one stands for it; no levels at all: no VIP text.
        const Kestrune::VipLevelStatic* level = levels.empty() ? nullptr : &levels.back();
        // The first match in config order wins. For position 4 and levels with OpenSlot 0, 0, 4
        // and 4, the third is taken, and with an ID of 2 the text reads "VIP - 2".
        for (const auto& l : levels)
            if (l.OpenSlot == widget->position) {
                level = &l;
                break;
            }
        if (widget->vipNeededText) {
            const bool shown = level && level->ID > 0;
            if (auto* holder = widget->vipNeededText->transform()->parent()) holder->gameObject()->SetActive(shown);
            widget->vipNeededText->SetText(shown ? "VIP - " + std::to_string(level->ID) : std::string());
        }
        if (widget->claimButton) {
            // OnEnable can run many times on one popup; without the removal a press would send one
            // request per enabling.
            widget->claimButton->onClickEvent.RemoveAllListeners();
            widget->claimButton->onClickEvent.AddListener([self, position = widget->position] {
                if (self) self->OpenBoxFromSlot(position);
            });
        }
    }
}

// Two passes: all slots are first unhooked from their countdowns and emptied, then drawn. The
// subscription is reset before the icon is destroyed, so no old countdown writes to a slot being
// rebuilt.
void PopupTreasures::UpdateSlotsState() {
    for (auto& [number, widget] : numberedSlots) {
        if (!widget) continue;
        widget->timerSubscription.Reset();
        widget->ActivateSlot(false);
        if (auto* icon = widget->gameObject()->GetComponentInChildren<UI_ResourceIcon>(true))
            engine::Object::DestroyImmediate(icon->gameObject());
    }
    for (auto& [number, widget] : numberedSlots)
        if (widget) DrawSlot(*widget);
}

// Expects a widget that UpdateSlotsState has just cleared, as it adds an icon without removing an
// earlier one. With no matching slot both locked and empty hold: the lock shows, the claim button
// is hidden and no box is drawn.
void PopupTreasures::DrawSlot(TreasureSlotContainer& widget) {
    std::shared_ptr<Kestrune::TreasureSlotRuntime> slot;
    for (const auto& s : Player::Instance().TreasureSlots)
        if (s && s->SlotId == widget.position) slot = s;
    // A widget with no slot of the player's reads as a locked slot.
    const bool locked = !slot || slot->isLocked;
    const bool empty = !slot || slot->isEmpty();
    widget.ActivateSlot(empty && !locked);
    if (widget.lockImage) widget.lockImage->SetActive(locked);
    if (widget.claimButton) widget.claimButton->gameObject()->SetActive(!empty);
    if (empty) {
        if (widget.Button) widget.Button->SetActive(false);
        return;
    }
    auto* icon = engine::Instantiate<UI_ResourceIcon>(boxIcon, widget.transform());
    if (!icon) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
        rect->anchorMin = {0.5f, 0.5f};
        rect->anchorMax = {0.5f, 0.5f};
    }
    icon->transform()->localPosition = {0, 0, 0};
    icon->transform()->localScale = {1.3f, 1.3f, 1.3f};
    // The enlarged box reaches over the claim button: keep the button on top, where it takes the press.
    if (widget.claimButton) widget.claimButton->transform()->SetAsLastSibling();
    FillBoxIcon(*icon, slot->Resource);
    if (icon->indicator && icon->indicator->NameText) {
        // The icon's name label serves as the countdown's text field, so without that label no
        // time is shown.
        auto* view = icon->indicator->NameText->gameObject()->AddComponent<::Orvenna_Main::TimerUI>();
        view->TextField = icon->indicator->NameText;
        view->PopulateWithInfo(slot->TimerToOpen, false);
    }
    engine::Ref<TreasureSlotContainer> widgetRef(&widget);
    engine::Ref<UI_ResourceIcon> iconRef(icon);
    auto cost = slot->CostForOpen;
    // The price first, then the free look when the time is up, so a ready chest stays free.
    auto show = [widgetRef, iconRef, cost](std::int64_t remaining) {
        if (!widgetRef) return;
        // Zero counts as ready: at 1 the price stands, at 0 the shine and the bower come on and
        // the button turns free.
        const bool ready = remaining <= 0;
        if (widgetRef->claimButton)
            widgetRef->claimButton->PopulateWithInfo("Premium money", cost ? cost->EffectiveValue() : 0, 0);
        if (widgetRef->Shine) widgetRef->Shine->SetActive(ready);
        if (iconRef && iconRef->bower) iconRef->bower->SetActive(ready);
        if (ready && widgetRef->claimButton) widgetRef->claimButton->SetPriceToFree(true);
    };
    // Shown once directly, so the slot is right before the countdown's first change. With no timer
    // the remaining time is 0, and the chest shows as ready and free straight away.
    const std::int64_t now = slot->TimerToOpen ? slot->TimerToOpen->TimeRemain() : 0;
    show(now);
    if (slot->TimerToOpen)
        widget.timerSubscription.Follow(slot->TimerToOpen->onValueChanged,
                                        [show](std::int64_t, std::int64_t value) { show(value); });
}

void PopupTreasures::PopulateBoxes() {
    if (!resourcesContent) return;
    // The loop below takes child 0 until none is left, which ends only because DestroyImmediate
    // removes the child at once; with a deferred destroy the count would never fall.
    auto* content = resourcesContent->transform();
    while (content->childCount() > 0) engine::Object::DestroyImmediate(content->GetChild(0)->gameObject());
    engine::Ref<PopupTreasures> self(this);
    for (const auto& entry : Player::Instance().namedResources) {
        const std::shared_ptr<ResourceRuntime>& box = entry.second;
        if (!box || box->ResourceType != Kestrune::ResourceType::BOX || box->Amount() <= 0) continue;
        auto* icon = engine::Instantiate<UI_ResourceIcon>(boxIcon, content);
        if (!icon) continue;
        FillBoxIcon(*icon, box);
        if (icon->indicator && icon->indicator->ProgressText) icon->indicator->ProgressText->gameObject()->SetActive(true);
        if (icon->button)
            icon->button->onClick.AddListener([self, box] {
                if (self) self->PutBoxInSlot(box);
            });
    }
}

void PopupTreasures::PutBoxInSlot(std::shared_ptr<ResourceRuntime> box) {
    engine::Ref<PopupTreasures> self(this);
    auto* scene = parentScene ? parentScene.Get() : Kestrune::GameController::Instance().scene();
    if (!scene) return;
    // The popup is filled in the callback, which may receive null. The close listener is added
    // there too, so slots and boxes refresh on closing whether or not the box went into a slot.
    scene->OpenPopup<PopupTreasureInfo>("PopupTreasureInfo", [self, box](PopupTreasureInfo* info) {
        if (!info) return;
        info->PopulateWithInfo(box);
        info->onClosePopup.AddListener([self] {
            if (!self) return;
            self->UpdateSlotsState();
            if (!self->resourcesContent) return;
            for (auto* icon : self->resourcesContent->GetComponentsInChildren<UI_ResourceIcon>(true)) {
                // The player's state may hold a new object for the box by now.
                auto held = icon->resource ? Player::Instance().namedResources.Find(icon->resource->type) : nullptr;
                // Find gives a pointer to a shared_ptr, so both are tested; a type no longer held
                // counts as 0. Its icon is only hidden here, and PopulateBoxes clears it at the
                // next enabling.
                const int amount = held && *held ? (*held)->Amount() : 0;
                if (amount <= 0) icon->gameObject()->SetActive(false);
            }
        });
    });
}

void PopupTreasures::OpenBoxFromSlot(int slotId) {
    auto request = std::make_shared<OpenBoxInSlotRequest>();
    request->slot = slotId;
    engine::Ref<PopupTreasures> self(this);
    // The same request goes out whether the button shows a price or free, carrying only the slot
    // number. The redraw reads Player, so it shows the change as far as Player has been updated
    // when the callback runs.
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>("api/SlotOpen", request,
                                                                  [self](std::shared_ptr<EmptyResponse>) {
                                                                      if (self) self->UpdateSlotsState();
                                                                  });
}

namespace Kestrune {
namespace {

namespace ui = UiBuild;
constexpr int kSlots = 6;

engine::GameObject* BuildTreasures() {
    auto* root = engine::GameObject::CreateUI("PopupTreasures");
    auto* popup = root->AddComponent<PopupTreasures>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2000});
    ui::AddText(ui::Child(window, "Title", {0, 900}, {1200, 100}), "Chests", 60);
    popup->boxIcon = engine::Resources::Load("Widgets/ResourceIcon");
    for (int k = 0; k < kSlots; ++k) {
        // Three columns, two rows. For k = 4 the remainder 1 gives x = 0 and the quotient 1 gives
        // y = 40; k / 3 must divide as integers before the cast, or the rows would slant.
        const engine::Vector2 at{-440.0f + 440.0f * float(k % 3), 560.0f - 520.0f * float(k / 3)};
        auto* go = ui::Child(window, "Slot " + std::to_string(k + 1), at, {400, 480});
        ui::AddImage(go, {0.25f, 0.2f, 0.15f, 1});
        auto* slot = go->AddComponent<::Orvenna_Main::Scripts::GUI::TreasureSlotContainer>();
        auto* button = ui::Child(go, "Button", {0, 0}, {380, 380});
        ui::AddImage(button, {0.3f, 0.25f, 0.2f, 1});
        ui::AddText(ui::Child(button, "Text", {0, 0}, {360, 80}), "Empty", 36);
        slot->Button = button;
        slot->Shine = ui::Child(go, "Shine", {0, 0}, {400, 480});
        ui::AddImage(slot->Shine.Get(), {1, 0.9f, 0.4f, 0.3f}, false);
        slot->lockImage = ui::Child(go, "Lock", {0, 40}, {200, 200});
        auto* lockedButton = slot->lockImage->AddComponent<engine::Button>();
        ui::AddImage(slot->lockImage.Get(), {0.4f, 0.4f, 0.4f, 1});
        ui::AddText(ui::Child(slot->lockImage.Get(), "Text", {0, 0}, {200, 60}), "Locked", 32);
        slot->lockedButton = lockedButton;
        engine::Ref<::Orvenna_Main::Scripts::GUI::TreasureSlotContainer> slotRef(slot);
        lockedButton->onClick.AddPersistentListener([slotRef] {
            if (slotRef) slotRef->onLockedButtonClick();
        });
        // A holder of its own for the text: PrepareSlots switches the text's parent off, which
        // would hide the whole slot if the text sat directly under it.
        auto* vip = ui::Child(go, "VipNeeded", {0, -120}, {360, 60});
        slot->vipNeededText = ui::AddText(ui::Child(vip, "Text", {0, 0}, {360, 60}), "", 32);
        slot->claimButton = ::Orvenna_Main::Scripts::GUI::ButtonWithPrice::Build(go, "Claim", {0, -190});
        slot->ActivateSlot(false);
        // The order of adding sets the slot number in OnEnable, so it has to match the names and
        // grid places above.
        popup->slots.emplace_back(slot);
    }
    auto* boxes = ui::Child(window, "Boxes", {0, -600}, {1300, 300});
    auto* line = boxes->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 20;
    popup->resourcesContent = boxes;
    auto* exit = ui::Child(window, "ExitButton", {630, 930}, {110, 110});
    ui::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    engine::Ref<PopupTreasures> self(popup);
    exit->AddComponent<engine::Button>()->onClick.AddPersistentListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupTreasures() { engine::Resources::Register("_Popups/PopupTreasures", BuildTreasures); }

}  // namespace Kestrune
