/*
 * Runs the parts of a scene's life other than its popups: start-up state, music, the login check,
 * chat and data loading. OnEnable makes this scene current and takes the main camera, then starts
 * the music, which depends on that camera. LoadSceneData is a coroutine that starts its tasks
 * together and checks once per frame whether their group is done.
 */
#include "core/controller/BaseScene.h"

#include <algorithm>

#include "core/controller/CoroutineExtension.h"
#include "core/controller/GameController.h"
#include "core/hooks/ChatHooks.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "model/config/ClientSettings.h"
#include "model/player/Player.h"

namespace {

// Scenes that may be shown while nobody is logged in; the developer scene only on a developer build.
bool OpenWithoutLogin(const std::string& sceneName) {
    if (sceneName == "TestScene") return Kestrune::ClientSettings::Current().developerScenes;
    return sceneName == "Loading" || sceneName == "Battle";
}

}  // namespace

void BaseScene::Awake() {
    existPopups.clear();
    engine::Application::Current().targetFrameRate = fpsLimit;
}

void BaseScene::OnEnable() {
    Kestrune::GameController::Instance().SetScene(this);
    // Must come before PlayMusic, which uses this camera to choose the object that carries the
    // audio source.
    camera = engine::Camera::main();
    PlayMusic();
    if (!Kestrune::Player::instance->isLoggedIn) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        // With no active scene the player is sent to "Loading" as well.
        if (!active || !OpenWithoutLogin(active->name())) engine::SceneManager::LoadSceneAsync("Loading");
    }
}

void BaseScene::PlayMusic() {
    if (!SceneMusic) return;
    // Without a main camera the music plays on the scene's own object.
    engine::GameObject* host = camera ? camera->gameObject() : gameObject();
    auto* source = host->AddComponent<engine::AudioSource>();
    source->clip = SceneMusic;
    // The level is read once here; this code does not follow a later change of the setting.
    source->volume = Kestrune::Player::_gameConfiguration->MusicSoundLevel();
    source->loop = true;
    source->Play();
    sceneMusic = source;
}

engine::Transform* BaseScene::GetChatCanvas() const {
    if (ChatCanvas) return ChatCanvas.Get();
    return panelCanvasGroup ? panelCanvasGroup->transform() : nullptr;
}

void BaseScene::CheckChat() { Kestrune::ChatHooks::CheckChat(*this, isChatNeeded); }

engine::Task BaseScene::LoadSceneData(std::function<void(bool)> callback) {
    static const std::string kGroup = "Loading Scene";
    engine::Ref<engine::GameObject> spinner = Kestrune::GameController::Instance().ShowLoader();
    for (auto& makeTask : SceneData)
        if (makeTask) Kestrune::CoroutineExtension::ParallelCoroutinesGroup(makeTask(), this, kGroup);
    while (Kestrune::CoroutineExtension::GroupProcessing(kGroup)) co_await engine::NextFrame{};
    engine::Object::Destroy(spinner.Get());
    if (callback) callback(true);
}
