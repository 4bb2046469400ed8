#pragma once
// The rewards popup (template "PopupReward"): what an answer gave the player. Its OK button
// closes it, from its start on. Reward icons are not part of the client yet: a fill says in the
// log how many rewards it would show and places nothing under Content.
#include <vector>

#include "core/Popup.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "records/ResourceRecords.h"

class PopupReward : public Popup {
public:
    engine::Ref<engine::Transform> Content;  // where the reward icons go
    engine::Ref<engine::Button> OkButton;

    void Start() override;

    // Older and newer reward lists; called once, by the opener, once the popup is shown.
    void PopulateWithInfo(const std::vector<Kestrune::ResourceStringData>& rewards);
    void PopulateWithInfo(const std::vector<Kestrune::ResourceData>& rewards);
};

namespace Kestrune {
void RegisterPopupRewardTemplate();
}  // namespace Kestrune
