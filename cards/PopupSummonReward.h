#pragma once
// The popup "PopupSummonReward": what one summon gave, the icons revealed one after another (each
// fades in over 0.9 s, the next starting 0.3 s later). OK closes it. Main loop only.
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "records/ResourceRecords.h"

class PopupSummonReward : public Popup {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Template rewardIcon;  // a UI_ResourceIcon
    engine::Ref<engine::Button> OkButton;

    void PopulateWithInfo(std::vector<Kestrune::ResourceData> rewards);

    void Start() override;

    static constexpr float kFade = 0.9f;
    static constexpr float kStep = 0.3f;

private:
    engine::Task Reveal(std::vector<Kestrune::ResourceData> rewards);
};

namespace Kestrune {
void RegisterPopupSummonRewardTemplate();
}  // namespace Kestrune
