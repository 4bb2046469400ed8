#pragma once
// One summon type in the summon scene's list: name, banner, card count, a star range (gold up to
// MinStars, dark up to MaxStars), the "new" badge and the selection marks. The template's button
// selects the row (SetActive(true)); the scene adds its own click beside that. Main loop only.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/SummonRuntime.h"

class SummonSlotUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Text> CountText;
    engine::Template Star;
    engine::Ref<engine::GameObject> StarsContent;
    engine::Ref<engine::GameObject> bower;
    engine::Ref<engine::Image> ShineIn;
    engine::Ref<engine::Image> activeBackground;
    engine::Ref<engine::Button> button;
    bool isActive = false;

    const std::shared_ptr<Kestrune::SummonRuntime>& Summon() const { return summon_; }

    void PopulateWithInfo(std::shared_ptr<Kestrune::SummonRuntime> summon);
    // Marks this row (or unmarks it) and unmarks every other marked row under the same parent.
    void SetActive(bool active);
    void OnButtonPressed();

    static constexpr engine::Color kGoldStar{1, 0.76f, 0.29f, 1};
    static constexpr engine::Color kDarkStar{0.31f, 0.15f, 0.03f, 0.81f};

    // The templates "Cards/SummonSlotUI" and "Cards/SummonStar".
    static void RegisterTemplates();

private:
    void SetSummon(std::shared_ptr<Kestrune::SummonRuntime> summon) { summon_ = std::move(summon); }
    std::shared_ptr<Kestrune::SummonRuntime> summon_;
};
