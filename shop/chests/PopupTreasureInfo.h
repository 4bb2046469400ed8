#pragma once
// What a box holds (its guaranteed and possible rewards as ranges per type) and how long it needs
// in a slot; its open button puts the box in the first free slot, or opens a box that needs no
// time at once. It closes only when the server agrees. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "records/ResourceRecords.h"

namespace Orvenna_Main::Scripts::Popups {

class PopupTreasureInfo : public Popup {
public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::Text> timeToOpenText;  // optional
    engine::Template rewardIcon;               // a UI_ResourceIcon
    engine::Ref<engine::GameObject> StaticRewardsContent;
    engine::Ref<engine::GameObject> PossibleRewardsContent;
    engine::Ref<engine::GameObject> StaticRewardsText;
    engine::Ref<engine::GameObject> PossibleRewardsText;
    std::shared_ptr<Kestrune::ResourceRuntime> Chest;

    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> chest);
    void CurrentTimeInText();
    // One icon per reward type, in order of first appearance, for the smallest to the largest amount.
    void AddReward(const std::vector<Kestrune::ResourceData>& rewards, engine::GameObject* holder);
    void OpenChest();

    // "1D : 1H", "1H : 1M", "2M : 5".
    static std::string OpenTimeText(std::int64_t seconds);
};

}  // namespace Orvenna_Main::Scripts::Popups

using Orvenna_Main::Scripts::Popups::PopupTreasureInfo;

namespace Kestrune {
void RegisterPopupTreasureInfo();
}  // namespace Kestrune
