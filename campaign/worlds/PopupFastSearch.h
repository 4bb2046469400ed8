#pragma once
// "PopupFastSearch" ("Scout"): spend a chosen count of the offered resources to scout a finished
// location at once. The count is limited by the resource owned least; every row shows the count
// against what is owned. The player's own amounts are not touched. Main loop only.
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "widgets/IndicatingBar.h"

namespace Kestrune {

class ResourceRuntime;
class Stat;

class PopupFastSearch : public Popup {
public:
    std::map<std::shared_ptr<ResourceRuntime>, engine::Ref<IndicatingBar>> _resources;
    engine::Ref<engine::Text> Title, Message, SliderStart, SliderEnd, SliderCurrent;
    engine::Ref<engine::Slider> LevelSlider;
    engine::Ref<engine::Button> PlusButton, MinusButton, UseButton, ExitButton;
    engine::Ref<engine::Transform> Content;
    engine::Template rowPrefab;  // carries an IndicatingBar

    void OnEnable() override;  // the slider back to its minimum
    // A missing resource in the list is shown as a zero amount (nothing to spend).
    void PopulateWithInfo(std::optional<std::vector<std::shared_ptr<ResourceRuntime>>> resources, int locId,
                          int worldId);
    void AddResources(const std::vector<std::shared_ptr<ResourceRuntime>>& resources);

    // The row stat that limits the count (null before AddResources).
    const std::shared_ptr<Stat>& limitingStat() const { return limiting_; }

    static constexpr engine::Color kGreen{0.2f, 0.85f, 0.2f, 1};
    static constexpr engine::Color kRed{0.9f, 0.15f, 0.15f, 1};

private:
    void OnSliderChanged(float value);
    void Send();
    std::vector<std::pair<engine::Ref<IndicatingBar>, std::shared_ptr<Stat>>> rows_;
    std::shared_ptr<Stat> limiting_;
    int locId_ = 0, worldId_ = 0;
};

void RegisterPopupFastSearchTemplate();

}  // namespace Kestrune
