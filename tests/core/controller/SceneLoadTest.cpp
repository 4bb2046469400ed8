// Scene loads, the overlay, the return to "Loading", scene data and task groups, timers, ads.
#include <memory>
#include <vector>

#include "core/controller/CoroutineExtension.h"
#include "core/controller/Loader.h"
#include "core/controller/SceneLoaderUI.h"
#include "engine/services/FakeRewardedAds.h"
#include "engine/services/Services.h"
#include "model/player/TimerRuntime.h"
#include "tests/core/controller/ControllerFixture.h"

namespace controller_test {
namespace {

using engine::LoadSceneMode;

// Drives the game controller through scene loads, task groups, timer ticks and rewarded videos,
// stepping the app by hand. A load is asynchronous: the test requests it, runs until the new
// scene's root is current or a callback has fired, and then checks what is left behind. The
// overlay and added scenes also change whether the scene below can be seen or clicked, so several
// tests finish with a click on its panel. This first test expects null when the new root is not of
// the requested class.
TEST_F(ControllerTest, LoadCallbackGetsTheRootAsTheExpectedClassOrNullAndLeavesNoListeners) {
    struct Case {
        const char* scene;
        bool expectRoot;
    };
    for (Case c : {Case{"BarracksScene", false}, Case{"City", true}}) {
        // Kept apart from `got`, because a callback that receives null must be told from one that
        // has not run.
        bool called = false;
        CityScene* got = nullptr;
        controller().LoadScene<CityScene>(c.scene, LoadSceneMode::Single, [&](CityScene* s) {
            called = true;
            got = s;
        });
        ASSERT_TRUE(app.RunUntil([&] { return called; })) << c.scene;
        EXPECT_EQ(got != nullptr, c.expectRoot) << c.scene;
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), c.scene);
        // A listener left behind would run again when the next scene is loaded.
        EXPECT_EQ(controller().SceneIsChanged.ListenerCount(), 0u) << c.scene;
        app.Step();
    }
}

TEST_F(ControllerTest, LoadWithoutCallbackThenWithCallbackRunsTheCallbackOnceWithTheFirstNewRoot) {
    // This load is still under way when the next one is requested, so the city's root is the first
    // to reach the callback below.
    controller().LoadScene("City");
    std::vector<std::string> calls;  // the class of each root handed over
    controller().LoadScene<BaseScene>("BarracksScene", LoadSceneMode::Single, [&](BaseScene* s) {
        // The cast of a null root also gives null, so the second test is what separates "other"
        // from "null".
        calls.push_back(dynamic_cast<CityScene*>(s) ? "City" : s ? "other" : "null");
    });
    ASSERT_TRUE(app.RunUntil([] {
        auto* s = engine::SceneManager::GetActiveScene();
        return s && s->name() == "BarracksScene";
    }));
    // Extra time after the second scene is active, so that a wrong second call would show up in
    // the list.
    app.Advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"City"});
}

TEST_F(ControllerTest, SceneEnabledWhileNobodyIsLoggedInGoesBackToLoadingButLoadingStays) {
    Kestrune::Player::instance->isLoggedIn = false;
    // The city does get built once; its root then finds nobody logged in and sends the game back
    // to "Loading".
    controller().LoadScene("City");
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Loading"; }));
    // Gives "Loading" time to reload itself if it applied the same rule to its own root; the build
    // count of 1 below shows that it does not.
    app.Advance(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Loading");
    EXPECT_EQ(SceneBuilds()["City"], 1);
    EXPECT_EQ(SceneBuilds()["Loading"], 1);
    EXPECT_NE(dynamic_cast<LoadingScene*>(current()), nullptr);
}

TEST_F(ControllerTest, SceneMusicLoopsOnTheMainCameraAtTheMusicLevelAndNoMusicAddsNoPlayer) {
    auto* city = Load<CityScene>("City");
    ASSERT_NE(city, nullptr);
    // The city has no music, so no audio source may exist anywhere.
    EXPECT_TRUE(engine::FindObjectsOfType<engine::AudioSource>().empty());
    auto* scene = Load<BarracksScene>("WithMusic");
    ASSERT_TRUE(scene && scene->camera && scene->sceneMusic);
    EXPECT_EQ(scene->sceneMusic->gameObject(), scene->camera->gameObject());
    EXPECT_EQ(scene->sceneMusic->clip->name, "Theme");
    EXPECT_TRUE(scene->sceneMusic->loop);
    EXPECT_TRUE(scene->sceneMusic->isPlaying());
    EXPECT_FLOAT_EQ(scene->sceneMusic->volume, 0.8f);
}

TEST_F(ControllerTest, OverlayFollowsTheLoadAndShowsFullAtNineTenths) {
    Load<CityScene>("City");
    controller().LoadSceneWithLoader("BarracksScene");
    SceneLoaderUI* overlay = controller().sceneLoaderUi.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    ASSERT_TRUE(overlay->loading);
    EXPECT_FALSE(PanelClickable());
    ASSERT_TRUE(app.RunUntil([&] { return overlay->loading->progress() > 0.5f; }));
    // The slider is updated once per frame, so it needs a step to catch up with the progress just
    // read.
    app.Step();
    EXPECT_LT(overlay->progressSlider->value(), 0.9f);  // still below: shows the progress itself
    ASSERT_TRUE(app.RunUntil([&] { return overlay->loading->progress() >= 0.9f; }));
    app.Step();
    EXPECT_FALSE(overlay->loading->isDone());  // held before activation
    // The load waits at 0.9 until activation, so the overlay shows that value as a full bar
    // instead of stopping short.
    EXPECT_FLOAT_EQ(overlay->progressSlider->value(), 1.0f);
    ASSERT_TRUE(app.RunUntil([&] { return dynamic_cast<BarracksScene*>(current()) != nullptr; }));
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    app.Step();
    EXPECT_TRUE(PanelClickable());
}

TEST_F(ControllerTest, AdditiveSceneSwitchesThePreviousSceneOffUntilUnloaded) {
    auto* city = Load<CityScene>("City");
    ASSERT_NE(city, nullptr);
    // Tells whether the city survives the added scene; its raw pointer could not show that.
    engine::Ref<CityScene> cityRef(city);
    controller().LoadScene("BattleScene", LoadSceneMode::Additive);
    ASSERT_TRUE(app.RunUntil([&] { return dynamic_cast<OnTopScene*>(current()) != nullptr; }));
    // The scene below is switched off, not destroyed, which is what lets it return later.
    EXPECT_FALSE(city->canvas->gameObject()->activeSelf());
    EXPECT_FALSE(city->camera->gameObject()->activeSelf());
    EXPECT_EQ(controller().PreviousScene.Get(), city);
    controller().UnloadAddictiveScene("BattleScene");
    // The scene below is current again at once, while the unload itself still needs some frames.
    EXPECT_EQ(current(), city);
    ASSERT_TRUE(app.RunUntil([] { return !engine::SceneManager::GetSceneByName("BattleScene"); }));
    app.Advance(0.3);
    // Must hold before the raw pointer is used again below.
    ASSERT_TRUE(cityRef);
    EXPECT_TRUE(city->canvas->gameObject()->activeSelf());
    EXPECT_TRUE(city->camera->gameObject()->activeSelf());
    EXPECT_TRUE(ui.Click("Panel of City"));
}

TEST_F(ControllerTest, UnloadingAnAddedSceneWhenTheSceneBelowIsGoneKeepsTheCurrentScene) {
    Load<CityScene>("City");
    auto* barracks = Load<BaseScene>("BarracksScene");  // single: the city is gone
    ASSERT_NE(barracks, nullptr);
    app.Advance(0.3);
    // The single load destroyed the city, so there is no scene below to return to.
    EXPECT_FALSE(controller().PreviousScene);
    // With no previous scene, the call must leave the current one in place and not replace it with
    // nothing.
    controller().UnloadAddictiveScene("BattleScene");
    app.Advance(0.3);
    EXPECT_EQ(current(), barracks);
}

TEST_F(ControllerTest, UnknownSceneLeavesThePreviousSceneUsable) {
    engine::LogCapture log;
    Load<CityScene>("City");
    bool called = false;
    controller().LoadSceneWithLoader<BaseScene>("NoSuchScene", LoadSceneMode::Single, [&](BaseScene*) { called = true; });
    // The panel is blocked as soon as the load is requested, so the failure has to release it
    // again.
    EXPECT_FALSE(PanelClickable());
    app.Advance(1);
    EXPECT_TRUE(log.Contains("could not be loaded"));
    EXPECT_FALSE(controller().sceneLoaderUi->gameObject()->activeSelf());
    EXPECT_TRUE(ui.Click("Panel of City"));
    // The callback accepts any scene root, so if the failed load had left its listener behind,
    // this successful load would run it.
    Load<BarracksScene>("BarracksScene");
    EXPECT_FALSE(called);
}

TEST_F(ControllerTest, LoadSceneDataRunsEveryTaskInParallelBehindTheSpinner) {
    auto* city = Load<CityScene>("City");
    ASSERT_NE(city, nullptr);
    // Counts the spinners under the city's canvas, where LoadSceneData puts them.
    auto spinners = [&] { return city->canvas->GetComponentsInChildren<Orvenna_Main::Scripts::GUI::Loader>().size(); };

    // Empty: the spinner comes and goes in the same step, the callback gets true at once.
    std::vector<bool> results;
    city->StartCoroutine(city->LoadSceneData([&](bool ok) { results.push_back(ok); }));
    // Checked before any step: the coroutine runs at once, and with no tasks it has nothing to
    // wait for.
    EXPECT_EQ(results, std::vector<bool>{true});
    app.Step();
    EXPECT_EQ(spinners(), 0u);

    // Two tasks of 0.2 s and 0.6 s: done together once the longer ends.
    auto wait = [](float s) { return [s]() -> engine::Task { co_await engine::WaitSeconds{s}; }; };
    // The list holds functions that create the tasks, so nothing runs until LoadSceneData calls
    // them.
    city->SceneData = {wait(0.2f), wait(0.6f)};
    results.clear();
    city->StartCoroutine(city->LoadSceneData([&](bool ok) { results.push_back(ok); }));
    EXPECT_EQ(Kestrune::CoroutineExtension::GroupProcessesCount("Loading Scene"), 2);
    EXPECT_EQ(spinners(), 1u);
    app.Advance(0.4);
    // At 0.4 s the short task has ended and the long one has 0.2 s left, so the group counts one
    // and the result is still held back.
    EXPECT_EQ(Kestrune::CoroutineExtension::GroupProcessesCount("Loading Scene"), 1);
    EXPECT_TRUE(results.empty());
    // Now at 0.7 s. One after the other the tasks would need 0.8 s, so a result here proves that
    // they ran side by side.
    app.Advance(0.3);
    EXPECT_EQ(results, std::vector<bool>{true});
    app.Step();
    EXPECT_EQ(spinners(), 0u);
}

TEST_F(ControllerTest, GroupNeverUsedIsIdleAndAGroupWhoseOwnerGoesAwayBecomesIdle) {
    using Kestrune::CoroutineExtension;
    EXPECT_EQ(CoroutineExtension::GroupProcessesCount("Never used"), 0);
    EXPECT_FALSE(CoroutineExtension::GroupProcessing("Never used"));
    // Asking about a group must not create an entry for it.
    EXPECT_EQ(CoroutineExtension::Runners().count("Never used"), 0u);

    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Behaviour>();
    // This task cannot finish by itself, so only the loss of its owner can bring the count back to
    // zero.
    auto forever = []() -> engine::Task { co_await engine::WaitUntil{[] { return false; }}; };
    CoroutineExtension::ParallelCoroutinesGroup(forever(), owner, "CheckSize");
    EXPECT_TRUE(CoroutineExtension::GroupProcessing("CheckSize"));
    engine::Object::Destroy(owner->gameObject());
    app.Step();
    EXPECT_EQ(CoroutineExtension::GroupProcessesCount("CheckSize"), 0);
}

TEST_F(ControllerTest, FirstTimerTickOneSecondAfterTheControllerIsCreatedThenEverySecond) {
    // Creates the controller, from which the first second is counted; the times below add up from
    // here.
    controller();
    auto timer = Kestrune::TimerRuntime::Create(10, "T");
    app.Advance(0.95);
    EXPECT_EQ(timer->TimeRemain(), 10);
    // At 1.05 s the first tick has happened. The next check, at 1.90 s, must see no further one,
    // and the last, at 2.05 s, sees the second.
    app.Advance(0.1);
    EXPECT_EQ(timer->TimeRemain(), 9);
    app.Advance(0.85);
    EXPECT_EQ(timer->TimeRemain(), 9);
    app.Advance(0.15);  // a second after the frame of the first tick
    EXPECT_EQ(timer->TimeRemain(), 8);
}

TEST_F(ControllerTest, TimersCreatedOrReplacedDuringTheTickDoNotBreakTheTick) {
    controller();
    auto first = Kestrune::TimerRuntime::Create(5, "First");
    auto second = Kestrune::TimerRuntime::Create(5, "Second");
    std::shared_ptr<Kestrune::TimerRuntime> replacement, added;
    first->onValueChanged->AddListener([&](int64_t, int64_t) {
        // The listener runs on every tick of the first timer; this keeps the replacement to the
        // first one.
        if (replacement) return;
        replacement = Kestrune::TimerRuntime::Create(100, "Second");  // replaces one not ticked yet
        added = Kestrune::TimerRuntime::Create(50, "Added");
    });
    app.Advance(1.01);
    EXPECT_EQ(first->TimeRemain(), 4);
    ASSERT_TRUE(replacement && added);
    app.Advance(1.0);
    EXPECT_EQ(first->TimeRemain(), 3);
    // Two ticks have passed but the new timers lost only one second each: they are left out of the
    // tick that created them.
    EXPECT_EQ(replacement->TimeRemain(), 99);
    EXPECT_EQ(added->TimeRemain(), 49);
    // A timer created under a name already in use takes the old one's place, so "Second" counts
    // once beside "First" and "Added".
    EXPECT_EQ(controller().InGameTimers.size(), 3u);
}

TEST_F(ControllerTest, RewardedVideoReportsWatchedOrNotAndFalseWhenNoAdIsReady) {
    auto ads = std::make_shared<engine::services::FakeRewardedAds>();
    engine::services::Services::Current().SetAds(ads);
    engine::LogCapture log;
    std::vector<bool> results;
    controller().ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
    // Even without an ad the callback is run, with false, so the caller is not left waiting.
    app.Advance(0.5);
    EXPECT_TRUE(log.Contains("ADS NOT READY"));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    results.clear();

    ads->SetReady("rewardedVideo", true);
    for (auto outcome : {engine::services::AdShowResult::Finished, engine::services::AdShowResult::Skipped}) {
        controller().ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
        ASSERT_TRUE(ads->EndShow(outcome));
        app.Step();
    }
    // Each show gives exactly one result: true for the finished video, false for the skipped one.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace controller_test
