#include "widgets/ResourceWithCounter.h"

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "widgets/AmountSlider.h"

namespace Kestrune::GUI {

void ResourceWithCounter::PopulateData(std::shared_ptr<ResourceRuntime> item) {
    resource = std::move(item);
    if (!resource) return;
    const auto owned = resource->AmountStat();
    currentAmount = std::make_shared<Stat>(1, 1, owned ? owned->EffectiveValue() : 0, false);
    if (auto* icon = resourceIcon.Get()) {
        icon->PopulateWithInfo(resource, true, false, true, true, true);
        if (icon->indicator) icon->indicator->PopulateWithCustomStatInfo(currentAmount);
    }
    engine::Ref<ResourceWithCounter> self(this);
    SetUpAmountSlider({slider, PlusButton, MinusButton, SliderStart, SliderEnd, SliderCurrent}, [self] {
        return self ? self->currentAmount : nullptr;
    });
}

ResourceWithCounter* ResourceWithCounter::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {1000, 600});
    auto* picker = root->AddComponent<ResourceWithCounter>();
    auto* icon = UI_ResourceIcon::Build(root, "ResourceIcon");
    icon->gameObject()->rectTransform()->SetAnchoredPosition({0, 140});
    picker->resourceIcon = icon;
    WireAmountSlider(picker, BuildAmountSlider(root, {0, -180}));
    return picker;
}

}  // namespace Kestrune::GUI
