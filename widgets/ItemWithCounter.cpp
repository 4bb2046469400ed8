/*
 * Keeps the chosen amount in a stat of its own, which ties the slider to the labels. PopulateData
 * makes that stat and hands the slider code a getter for it; its change event then leads to
 * ShowChosen, which rewrites the amount and the cost. Build creates and wires the controls but
 * shows no values.
 */
#include "widgets/ItemWithCounter.h"

#include <cstdint>

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "widgets/AmountSlider.h"

namespace Kestrune::GUI {

void ItemWithCounter::PopulateData(std::shared_ptr<ResourceRuntime> card) {
    resource = std::move(card);
    if (!resource) return;
    if (resourceIcon) resourceIcon->PopulateWithCardInfo(resource);
    const auto owned = resource->AmountStat();
    // The owned amount is read before the last line empties its modifiers, so the maximum still
    // counts them; a card without an amount gives 0.
    currentAmount = std::make_shared<Stat>(1, 1, owned ? owned->EffectiveValue() : 0, false);
    engine::Ref<ItemWithCounter> self(this);
    // A getter rather than the stat itself, so the same lambda finds the new stat after another
    // populate, and gives null once the picker is gone.
    SetUpAmountSlider({slider, PlusButton, MinusButton, SliderStart, SliderEnd, SliderCurrent}, [self] {
        return self ? self->currentAmount : nullptr;
    });
    onCounterValueChanged.Follow(ChangeEventOf(currentAmount), [self](int, int chosen) {
        if (auto* picker = self.Get()) picker->ShowChosen(chosen);
    });
    if (owned) owned->modifiers.clear();
}

void ItemWithCounter::ShowChosen(int chosen) {
    if (chosen == 0 || !currentAmount) return;
    const int effective = currentAmount->EffectiveValue();
    if (Amount) Amount->SetText(std::to_string(effective) + "/" + std::to_string(currentAmount->MaxValue()));
    if (!Cost) return;
    const auto* price = resource ? resource->namedStats.Find("Price") : nullptr;
    // A missing price counts as 0. The product is taken in 64 bits: 3 cards at 1000000000 cost
    // 3000000000, beyond a 32-bit int.
    const std::int64_t each = price && *price ? (*price)->BaseValue() : 0;
    Cost->SetText(std::to_string(each * effective));
}

void ItemWithCounter::OnDestroy() { onCounterValueChanged.Reset(); }

ItemWithCounter* ItemWithCounter::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {1000, 600});
    auto* picker = root->AddComponent<ItemWithCounter>();
    auto* icon = RewardIconUI::Build(root, "ResourceIcon");
    icon->gameObject()->rectTransform()->SetAnchoredPosition({0, 170});
    picker->resourceIcon = icon;
    WireAmountSlider(picker, BuildAmountSlider(root, {0, -60}));
    picker->Amount = ui::AddText(ui::Child(root, "Amount", {-200, -230}, {300, 60}), "", 40);
    picker->Cost = ui::AddText(ui::Child(root, "Cost", {200, -230}, {300, 60}), "", 40);
    return picker;
}

}  // namespace Kestrune::GUI
