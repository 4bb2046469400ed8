#pragma once
// The game-event popup "PopupEventLeadboard": one tab per quest of the event (shop entries and
// untabbed children left out), and for the chosen quest its score rewards, place rewards or
// leaderboard. A quest is refreshed from the server when its tab is chosen. While it is open the
// 3D cards behind it take no preview taps. Main loop only.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "arena/ArenaRows.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "widgets/TabController.h"
#include "widgets/TabWithIcon.h"
#include "widgets/TimerUI.h"

namespace Kestrune {

class EventRuntime;

class PopupEventLeadboard : public Popup {
public:
    std::shared_ptr<EventRuntime> eventRuntime;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> scrollView;
    engine::Template rewardRowTemplate;
    engine::Template memberRowTemplate;
    engine::Ref<GUI::TabController> contentTabs;  // score, place, leaderboard
    engine::Ref<GUI::TabController> childTabs;    // one per quest
    engine::Ref<::Orvenna_Main::TimerUI> header;
    engine::Ref<engine::Button> closeButton;
    std::map<EventRuntime*, engine::Ref<TabWithIcon>> tabsByChild;

    void PopulateWithInfo(std::shared_ptr<EventRuntime> event);
    void AddTabListners();
    void ShowLeadBoard();
    void ShowRewards(const std::vector<PositionReward>& rewards);
    void ShowRewards(const std::vector<PowerReward>& rewards);
    // Makes the quest current and refreshes it; a good answer shows its score rewards.
    void SelectChild(std::shared_ptr<EventRuntime> child);
    const std::shared_ptr<EventRuntime>& currentChild() const { return currentChild_; }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void ClearContent(std::function<void()> isDone);
    engine::Task WaitUntilEmpty(std::function<void()> isDone);
    void RefreshAlarm(const std::shared_ptr<EventRuntime>& child);
    void ScrollTo(const engine::Component* row);

    std::shared_ptr<EventRuntime> currentChild_;
};

// Installs the city's and arena's filling of "PopupEventLeadboard".
void InstallEventLeadboardHook();

}  // namespace Kestrune
