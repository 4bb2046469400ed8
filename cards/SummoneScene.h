#pragma once
// The scene "SummonScene": the summon types the server offers (the newest on top, a "new" badge on
// the ones the player has not opened), the chosen type in the info panel with its buy buttons, the
// summon itself with its look (panels hidden, background dark, effects on) and the reward popup.
// Opening a type takes its id off the new-activity file "notifications/summons". Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "cards/SummonInfoPanelUI.h"
#include "core/controller/BaseScene.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "model/cards/SummonRuntime.h"
#include "records/CampaignRecords.h"

class SummonSlotUI;

class SummoneScene : public BaseScene {
public:
    Kestrune::ActivityNotification currentSummonState;
    engine::Ref<engine::GameObject> SummonsContent;
    engine::Template rowTemplate;  // a SummonSlotUI
    engine::Ref<engine::CanvasGroup> SummonsFullPanel;
    engine::Ref<SummonInfoPanelUI> InfoPanel;
    engine::Ref<engine::Image> Background;
    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    int CardsAmount = 3;
    engine::Ref<engine::Button> HomeButton;

    static constexpr engine::Color kSummonTint{0.24f, 0.25f, 0.30f, 1};

    void PopulateSummonsList();
    void DoSummon(std::shared_ptr<Kestrune::SummonRuntime> summon, const std::string& resourceType);
    void ActivateEffects(bool enabled);
    engine::Task EffectsEnable(bool activate);

    void Start() override;

    static void RegisterScene();

private:
    void OnSummonsArrived();
    void OnRowClick(SummonSlotUI* row);
    void WireBuyButton(engine::Button* button, const std::shared_ptr<Kestrune::SummonRuntime>& summon);
};
