#pragma once
// The arena scene "ArenaScene": the list of current and past arenas, ordered by remaining time,
// with a new-activity marker on arenas not opened yet, and the single arena panel that entering
// one shows in the same scene. Entering schedules a reminder an hour before the end of every
// arena the player takes part in. Main loop only.
#include <memory>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/ArenaRecords.h"
#include "records/CampaignRecords.h"
#include "widgets/TabController.h"
#include "widgets/TimerUI.h"

class ArenaScene;

namespace Kestrune {

class ArenaRuntime;
class SingleArenaManager;

class ArenaPanelUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Arena/ArenaPanelUI";

    std::shared_ptr<ArenaRuntime> Arena;
    engine::Ref<engine::Text> nameText, descriptionText, membersCount, placeText;
    engine::Ref<::Orvenna_Main::TimerUI> timer;
    engine::Ref<engine::Image> background, itemIcon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> bower;  // the new-activity marker

    bool IsSelected() const { return selected_; }
    void PopulateWithInfo(std::shared_ptr<ArenaRuntime> arena);
    void SetSelected(bool enabled);

    static void RegisterTemplate();

private:
    bool selected_ = false;
};

class ArenaMainManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<ArenaPanelUI>> ArenasButtons;
    ActivityNotification currentArenasState;
    engine::Ref<ArenaScene> scene;
    engine::Ref<SingleArenaManager> SingleArena;
    engine::Ref<GUI::TabController> tabs;
    engine::Ref<engine::Transform> listContent;
    engine::Template panelTemplate;
    engine::Ref<engine::Button> ratingButton, shopButton;
    engine::Ref<engine::Text> ratingLabel;

    void OnEnable() override;
    void PopulateTabs();
    void PopulateWithInfo(bool isPast);
    void EnterSingleArena(int arenaID, bool isPast);
    void SetActiveArena(ArenaPanelUI* arena);
    void OnHomeClick();
    void ShowArenaShop();

private:
    bool tabsBound_ = false;
};

}  // namespace Kestrune

class ArenaScene : public BaseScene {
public:
    engine::Ref<engine::Button> homeButton;
    engine::Ref<Kestrune::ArenaMainManager> ArenasManager;

    void Start() override;
    void ShowArenas(const Kestrune::ShowArenasResponse& response);
    void StartArenaNotification(const Kestrune::ArenaRuntime& arenaRuntime);
    void UpdateSingleArena(int arenaID);
    void OnHomeButtonClick();

    static void RegisterScene();
};
