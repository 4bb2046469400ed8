/*
 * Registers a builder under kSceneName that lays out one panel for a single region. BuildScene
 * creates the scene and its two outer containers, then adds a SinglWorldManager to the panel and
 * fills its fields with the labels, containers and button made here. Control otherwise stays with
 * that manager, as the scene's own start adds nothing but a log line.
 */
#include "campaign/worlds/WorldsMapScene.h"

#include "campaign/worlds/SinglWorldManager.h"
#include "core/controller/SceneBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace Kestrune {

void WorldsMapScene::Start() { engine::Log::Write("Start"); }

namespace {

// Text starts empty in a fixed 900 by 80 box, so callers choose only the place and the font size.
engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vector2 at, float font) {
    return UiBuild::AddText(UiBuild::Child(parent, name, at, {900, 80}), "", font);
}

void BuildScene() {
    SceneBuild::Frame frame;
    auto* scene = SceneBuild::BuildScene<WorldsMapScene>(WorldsMapScene::kSceneName, &frame);
    scene->Stash = UiBuild::Child(frame.panel, "Stash", {0, -1000}, {1400, 300});
    scene->TabsBar = UiBuild::Child(frame.panel, "TabsBar", {0, 1150}, {1400, 150});
    auto* panel = UiBuild::Child(frame.panel, "SingleWorld", {0, 0}, {1000, 1800});
    auto* single = panel->AddComponent<SinglWorldManager>();
    single->Scene = scene;
    // The labels step down by 100 from 800 to 400, which leaves 20 between boxes 80 tall.
    single->WorldName = Label(panel, "WorldName", {0, 800}, 52);
    single->WorldDescription = Label(panel, "WorldDescription", {0, 700}, 36);
    single->ProgressText = Label(panel, "ProgressText", {0, 600}, 40);
    single->CardsFoundText = Label(panel, "CardsFoundText", {0, 500}, 40);
    single->CollectedText = Label(panel, "CollectedText", {0, 400}, 38);
    single->LocationsScrollView = UiBuild::Child(panel, "LocationsScrollView", {0, 0}, {900, 600})->transform();
    single->RewardContent = UiBuild::Child(panel, "RewardContent", {0, -450}, {900, 200})->transform();
    single->GetRewardsButton = PopupFrame::AddButton(panel, "GetRewardsButton", {0, -700}, "Get rewards");
}

}  // namespace

void WorldsMapScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) { BuildScene(); });
}

}  // namespace Kestrune
