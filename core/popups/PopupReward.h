#pragma once
// The rewards popup (template "PopupReward"): what an answer gave the player, one icon per reward
// under Content. Its OK button closes it, from its start on.
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "records/ResourceRecords.h"

class PopupReward : public Popup {
public:
    engine::Ref<engine::Transform> Content;  // where the reward icons go
    engine::Ref<engine::Button> OkButton;
    engine::Template RewardPrefab;  // a template with a UI_ResourceIcon

    void Start() override;

    // Older and newer reward lists, one icon each in order; the newer icons at 1.4 times the
    // template's scale. Called by the opener once the popup is shown.
    void PopulateWithInfo(const std::vector<Kestrune::ResourceStringData>& rewards);
    void PopulateWithInfo(const std::vector<Kestrune::ResourceData>& rewards);
};

namespace Kestrune {
void RegisterPopupRewardTemplate();
}  // namespace Kestrune
