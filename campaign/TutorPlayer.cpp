#include "campaign/TutorPlayer.h"

#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "engine/log/Log.h"
#include "engine/object/Persistent.h"
#include "engine/services/Services.h"

namespace Kestrune {

TutorPlayer& TutorPlayer::Instance() { return engine::Persistent<TutorPlayer>::Current("Tutor"); }

void TutorPlayer::FirstStartTutor() {
    engine::Log::Write("TutorPlayer: the tutorial is not built yet; the first start goes straight to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::StartTutorStash(std::shared_ptr<ResourceRuntime> card) {
    engine::Log::Write("TutorStarted");
    if (Metric* metric = GameController::Instance().metric.Get()) metric->SendSimpleEvent("Tutor_Stash_started");
    engine::Log::Write("TutorPlayer: the stash tutorial is not built yet; going to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::StartTutorDisenchant(std::shared_ptr<ResourceRuntime> card) {
    engine::Log::Write("TutorPlayer: the disenchant tutorial is not built yet; going to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::OnDestroy() { engine::Persistent<TutorPlayer>::Release(this); }

}  // namespace Kestrune
