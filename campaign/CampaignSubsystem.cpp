/*
 * Connects the campaign to the rest of the program: it registers scenes and props by calling their
 * own register functions, then installs callbacks into hooks, so that the model, answer handling
 * and popups reach campaign code through the hooks.
 */
#include "campaign/CampaignSubsystem.h"

#include "campaign/CityScene.h"
#include "campaign/CityTargets.h"
#include "campaign/SearchScene.h"
#include "campaign/TutorPlayer.h"
#include "campaign/comics/ComicsScene.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/controller/GameController.h"
#include "core/hooks/AnswerHooks.h"
#include "model/campaign/Location.h"
#include "widgets/PopupInventory.h"

namespace Kestrune {

void RegisterCampaign() {
    CityScene::RegisterScene();
    SearchScene::RegisterTemplate();
    TutorPlayer::RegisterArrow();
    ComicsScene::RegisterScene();
    RegisterWorlds();
    // The controller is looked up when a text is translated, not when the hook is installed; the
    // tutor hooks do the same with their player.
    Location::Translate.Install([](const std::string& key) { return GameController::Instance().GetTranslate(key); });
    AnswerHooks::FirstStartTutor.Install([] { TutorPlayer::Instance().FirstStartTutor(); });
    AnswerHooks::StartTutorStash.Install([](std::shared_ptr<ResourceRuntime> card) {
        TutorPlayer::Instance().StartTutorStash(std::move(card));
    });
    AnswerHooks::StartTutorDisenchant.Install([](std::shared_ptr<ResourceRuntime> card) {
        TutorPlayer::Instance().StartTutorDisenchant(std::move(card));
    });
    // The hook passes a plain Popup; one that is null or of another type is left as it is.
    CityHooks::PopulateInventory.Install([](Popup* popup) {
        if (auto* inventory = dynamic_cast<PopupInventory*>(popup)) inventory->PopulateWithInfo();
    });
}

}  // namespace Kestrune
