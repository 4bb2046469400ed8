/*
 * Starts the client: it prepares the configuration, hands its data getters to the scene and waits
 * for their downloads in a coroutine whose callback completes the set-up. The configuration is
 * reached through Player, which creates it on first use.
 */
#include "core/LoadingScene.h"

#include "core/GameConfiguration.h"
#include "core/IOManager.h"
#include "core/Player.h"
#include "core/SceneBuild.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"

namespace Kestrune {

void LoadingScene::Start() {
    engine::services::Services::Current().Device().SetKeepScreenAwake(true);
    IOManager::Instance();
    GameConfiguration& config = *Player::_gameConfiguration;
    config.LoadGameConfigurationAtRuntime();
    // Taken after the configuration has loaded, because the getters are read from that same
    // object.
    SceneData = config.staticDataGetters;
    // The callback ignores its bool, so StaticHandler runs and staticDataLoaded turns true
    // whichever value arrives.
    StartCoroutine(LoadSceneData([this](bool) {
        GameConfiguration& loaded = *Player::_gameConfiguration;
        loaded.StaticHandler();
        staticDataLoaded = true;
        engine::Log::Write("Static data loaded: " + std::to_string(loaded.cardTypes.size()) + " card types, " +
                           std::to_string(loaded.resouceTypes.size()) + " item types, " +
                           std::to_string(loaded.combos.size()) + " combos");
        engine::Log::Write("Start-up after the static data (pre-login, bundles, login) is not built yet");
    }));
}

void LoadingScene::RegisterScene() {
    engine::SceneManager::Register("Loading", [](engine::Scene&) {
        SceneBuild::Frame frame;
        SceneBuild::BuildScene<LoadingScene>("LoadingScene", &frame);
        UiBuild::AddText(UiBuild::Child(frame.panel, "LoadingText", {0, 0}, {1200, 200}), "Loading...", 64);
    });
}

}  // namespace Kestrune
