#include "campaign/CampaignSubsystem.h"

#include "campaign/CityScene.h"
#include "campaign/TutorPlayer.h"
#include "core/hooks/AnswerHooks.h"

namespace Kestrune {

void RegisterCampaign() {
    CityScene::RegisterScene();
    AnswerHooks::FirstStartTutor.Install([] { TutorPlayer::Instance().FirstStartTutor(); });
    AnswerHooks::StartTutorStash.Install([](std::shared_ptr<ResourceRuntime> card) {
        TutorPlayer::Instance().StartTutorStash(std::move(card));
    });
    AnswerHooks::StartTutorDisenchant.Install([](std::shared_ptr<ResourceRuntime> card) {
        TutorPlayer::Instance().StartTutorDisenchant(std::move(card));
    });
}

}  // namespace Kestrune
