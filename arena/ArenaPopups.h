#pragma once
// The arena's reward popup (power and position rewards on two tabs) and leaderboard popup (a row
// opens the player's army or the guild with its member standings). While either is open the 3D
// cards behind it take no preview taps. Main loop only.
#include <memory>
#include <vector>

#include "arena/ArenaRows.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "widgets/TabController.h"

namespace Kestrune {

class ArenaRuntime;

class PopupArenaRewards : public Popup {
public:
    std::shared_ptr<ArenaRuntime> Arena;
    std::vector<engine::Ref<RewadSlotUI>> slots;
    engine::Ref<GUI::TabController> tabs;
    engine::Ref<engine::Transform> list;
    engine::Template rowTemplate;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<RewadSlotUI> scrollTarget;  // the row scrolled to by the last fill; none: no scroll

    void PopulateWithInfo(const std::vector<PowerReward>& rewards, std::shared_ptr<ArenaRuntime> arena);
    void PopulateWithInfo(const std::vector<PositionReward>& rewards, std::shared_ptr<ArenaRuntime> arena);
    void AddTabListeners();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    RewadSlotUI* NewRow();
    void Clear(std::shared_ptr<ArenaRuntime> arena);
    void ScrollTo(RewadSlotUI* row);
    bool tabHandlersSet_ = false;
};

class PopupLeadBoard : public Popup {
public:
    std::shared_ptr<ArenaRuntime> Arena;
    engine::Ref<engine::Transform> list;
    engine::Template rowTemplate;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<LeadBoardPrefab> ownRow;  // the player's (or the player's guild's) row; none: none

    void PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

}  // namespace Kestrune
