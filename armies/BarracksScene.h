#pragma once
// The scene "BarracksScene": the player's card and army base. Its tab bar holds the army tab (the
// army switch bar and the army editor), the reserve tab with the stash panel, the shards tab and
// the mass-disenchant tab. It pre-fills the card view pool once per run, behind the loading spinner. Main loop only.
#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "widgets/TabController.h"
#include "widgets/TabWithIcon.h"

class BarracksScene : public BaseScene {
public:
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<Kestrune::GUI::TabController> TabsBar;
    engine::Ref<TabWithIcon> armyTab;
    engine::Ref<TabWithIcon> reserveTab;
    engine::Ref<TabWithIcon> shardsTab;
    engine::Ref<TabWithIcon> disenchantTab;
    engine::Template cardPrefab;
    engine::Ref<engine::GameObject> armyContent;
    bool tutorMode = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Pre-fills the card view pool with the reserve, one view per frame, unless it already made any.
    engine::Task LoadCards(std::function<void()> isDone);

    // The tab badges: ready shards and stash entries, and the reserve cards ready to evolve.
    void CountBadges(bool reserveToo);

    static void RegisterScene();

private:
    void PlaceCamera();
    engine::Ref<engine::GameObject> loader_;
};
