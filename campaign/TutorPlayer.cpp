#include "campaign/TutorPlayer.h"

#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/services/Services.h"

namespace Kestrune {
namespace {

struct TutorState {
    engine::Ref<TutorPlayer> instance;
};

TutorState& State() { return engine::Application::Current().Service<TutorState>(); }

}  // namespace

TutorPlayer& TutorPlayer::Instance() {
    TutorState& state = State();
    if (!state.instance) {
        auto* go = engine::GameObject::Create("Tutor");
        engine::DontDestroyOnLoad(go);
        state.instance = go->AddComponent<TutorPlayer>();
    }
    return *state.instance;
}

void TutorPlayer::FirstStartTutor() {
    engine::Log::Write("TutorPlayer: the tutorial is not built yet; the first start goes straight to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::StartTutorStash(std::shared_ptr<ResourceRuntime> card) {
    engine::Log::Write("TutorStarted");
    engine::services::Services::Current().Analytics().ReportEvent("Tutor_Stash_started", {});
    engine::Log::Write("TutorPlayer: the stash tutorial is not built yet; going to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::StartTutorDisenchant(std::shared_ptr<ResourceRuntime> card) {
    engine::Log::Write("TutorPlayer: the disenchant tutorial is not built yet; going to City");
    GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
}

void TutorPlayer::OnDestroy() {
    TutorState& state = State();
    if (state.instance.Get() == this) state.instance = nullptr;
}

}  // namespace Kestrune
