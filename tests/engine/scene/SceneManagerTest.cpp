/*
 * Checks loading, replacing, adding and unloading scenes through the asynchronous operations that
 * SceneManager returns. The fixture registers three scenes, each a root with one child, whose
 * probes write their hooks to a shared journal; tests then step the app and compare the journal,
 * the operation's state and the list of loaded scenes. A load climbs to 0.9, waits there for
 * permission to activate, then wakes its objects and reports completion in one frame, with Start
 * following a frame later. Refs are used where a test must see that an object has died.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestApp.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<hook>" for every hook; the root of a scene can also call back when enabled.
class Probe : public Behaviour {
public:
    Probe(Journal* journal, std::function<void(Probe*)> onEnabled = nullptr)
        : journal_(journal), onEnabled_(std::move(onEnabled)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override {
        Note("OnEnable");
        // Called after the entry is written, so a callback that reads the journal already finds
        // this OnEnable there.
        if (onEnabled_) onEnabled_(this);
    }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(gameObject()->name + "." + hook); }
    Journal* journal_;
    std::function<void(Probe*)> onEnabled_;
};

// Matches a whole entry, not a part: "AlphaRoot" alone would not find "AlphaRoot.Start".
bool Has(const Journal& j, const std::string& entry) { return std::find(j.begin(), j.end(), entry) != j.end(); }

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each scene: a root named after it with a child; both carry a probe.
        for (const char* name : {"Alpha", "Beta", "Overlay"}) {
            // Copying the name pointer into the builder is enough, because it points at a string
            // literal that lasts for the whole program.
            SceneManager::Register(name, [this, name](Scene&) {
                GameObject* root = GameObject::Create(std::string(name) + "Root");
                GameObject* child = GameObject::Create(std::string(name) + "Child", root->transform());
                // The child gets its probe before the root does, and the wake order expected in
                // the reload test follows this order of adding.
                child->AddComponent<Probe>(&journal);
                // Looks up onRootEnabled when the hook fires, not when the scene is registered, so
                // a test can set it after SetUp has run. Left empty, it is skipped.
                root->AddComponent<Probe>(&journal, [this](Probe* p) { if (onRootEnabled) onRootEnabled(p); });
            });
        }
    }

    // Steps until the load is done or the limit of 20 runs out. A timeout is recorded as a failure
    // under the scene's name but does not stop the calling test, which still receives the
    // operation.
    AsyncOperationPtr LoadAndWait(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        auto op = SceneManager::LoadSceneAsync(name, mode);
        EXPECT_TRUE(app.RunUntil([&] { return op->isDone(); }, 20)) << name;
        return op;
    }

    Journal journal;  // outlives the app, whose teardown still writes to it
    std::function<void(Probe*)> onRootEnabled;
    testing::TestApp app;
};

TEST_F(SceneManagerTest, HeldLoadWaitsAtNineTenthsThenRootCallbackSeesWholeSceneBeforeAnyStart) {
    int callbacks = 0;
    onRootEnabled = [&](Probe* root) {
        ++callbacks;
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
        EXPECT_EQ(root->gameObject()->scene(), SceneManager::GetActiveScene());
        Transform* child = root->transform()->Find("AlphaChild");
        // ASSERT leaves just this lambda, not the test; the guard is here for the dereference on
        // the next line.
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child->GetComponent<Probe>(), nullptr);
        EXPECT_TRUE(Has(journal, "AlphaChild.Awake"));
        EXPECT_FALSE(Has(journal, "AlphaRoot.Start") || Has(journal, "AlphaChild.Start"));
    };
    auto op = SceneManager::LoadSceneAsync("Alpha");
    // Must be set before the third Step, when the load reaches 0.9 and would otherwise go on to
    // activate.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.AddListener([&](AsyncOperation& done) {
        ++completed;
        EXPECT_EQ(callbacks, 1);  // the scene is enabled before its operation reports done
        EXPECT_TRUE(done.isDone());
    });

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        app.Step();
        progress.push_back(op->progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    // Six steps give 0.3, 0.6 and then 0.9 four times: the held load stays put instead of creeping
    // towards 1.
    EXPECT_EQ(std::vector<float>(progress.begin() + 2, progress.end()), std::vector<float>(4, 0.9f));
    EXPECT_FALSE(op->isDone());
    // A held scene cannot be found by name yet, and its root has not been enabled.
    EXPECT_EQ(SceneManager::GetSceneByName("Alpha"), nullptr);
    EXPECT_EQ(callbacks, 0);

    op->allowSceneActivation = true;
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completed, 1);
    // Activation and completion share this one Step, but Start does not join them; it comes with
    // the next.
    EXPECT_FALSE(Has(journal, "AlphaRoot.Start"));

    app.Step();
    EXPECT_TRUE(Has(journal, "AlphaRoot.Start"));
    EXPECT_TRUE(Has(journal, "AlphaChild.Start"));
    // A further frame does not report completion again.
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneManagerTest, SingleLoadDestroysReplacedScenesButNotObjectsLivingAcrossScenes) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>(&journal);
    DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> keeperRef = keeper;
    LoadAndWait("Alpha");
    Ref<GameObject> alphaRoot = GameObject::Find("AlphaRoot");
    ASSERT_TRUE(alphaRoot);
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the start-up scene is gone too

    journal.clear();
    LoadAndWait("Beta");
    EXPECT_FALSE(alphaRoot);
    EXPECT_TRUE(Has(journal, "AlphaRoot.OnDisable"));
    EXPECT_TRUE(Has(journal, "AlphaChild.OnDestroy"));
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(Has(journal, "Keeper.OnDisable"));
    // Keeper is still alive, yet the count is 1, so whatever holds it is not counted as a loaded
    // scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_NE(GameObject::Find("BetaRoot/BetaChild"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadBuildsIntoItsOwnSceneAndUnloadRemovesOnlyIt) {
    Resources::Register("Test/Banner", [] { return GameObject::Create("Banner"); });
    // Replaces the fixture's Overlay builder. Neither object here is given a parent or a scene, so
    // the test shows that both land in the scene being built although Alpha stays the active one.
    SceneManager::Register("Overlay", [](Scene&) {
        GameObject::Create("OverlayRoot");
        Instantiate(Resources::Load("Test/Banner"));
    });
    LoadAndWait("Alpha");
    Ref<GameObject> alphaRoot = GameObject::Find("AlphaRoot");

    LoadAndWait("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    Scene* overlay = SceneManager::GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene(), overlay);
    EXPECT_EQ(GameObject::Find("Banner")->scene(), overlay);

    auto unload = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_TRUE(app.RunUntil([&] { return unload->isDone(); }, 5));
    EXPECT_FALSE(unload->failed());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Banner"), nullptr);
    EXPECT_TRUE(alphaRoot);
}

TEST_F(SceneManagerTest, LoadingTheCurrentSceneAgainReplacesItWithAFreshBuild) {
    LoadAndWait("Alpha");
    // Lets the first copy's Start hooks run before the journal is cleared. Otherwise they would be
    // recorded during the reload and spoil the count of eight.
    app.Step();
    Ref<GameObject> first = GameObject::Find("AlphaRoot");
    journal.clear();

    LoadAndWait("Alpha");
    GameObject* second = GameObject::Find("AlphaRoot");
    EXPECT_FALSE(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), second->scene());
    // The old copy is gone before the new one wakes.
    ASSERT_EQ(journal.size(), 8u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(journal[i].ends_with(".OnDisable") || journal[i].ends_with(".OnDestroy")) << journal[i];
    EXPECT_EQ(Journal(journal.begin() + 4, journal.end()),
              (Journal{"AlphaChild.Awake", "AlphaChild.OnEnable", "AlphaRoot.Awake", "AlphaRoot.OnEnable"}));
    app.Step();
    EXPECT_TRUE(Has(journal, "AlphaRoot.Start"));
}

TEST_F(SceneManagerTest, TwoLoadsInFlightCompleteInCallOrder) {
    Journal done;
    auto first = SceneManager::LoadSceneAsync("Alpha");
    first->allowSceneActivation = false;
    auto second = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    first->completed.AddListener([&](AsyncOperation&) { done.push_back("Alpha"); });
    second->completed.AddListener([&](AsyncOperation&) { done.push_back("Overlay"); });

    app.Advance(0.5);
    // The second load still makes progress behind the held one; just its activation has to wait
    // its turn.
    EXPECT_EQ(second->progress(), 0.9f);
    EXPECT_FALSE(second->isDone());  // waits behind the held load
    first->allowSceneActivation = true;
    ASSERT_TRUE(app.RunUntil([&] { return second->isDone(); }, 5));
    EXPECT_EQ(done, (Journal{"Alpha", "Overlay"}));
    // Both scenes remain because the Single load went first. In the opposite order Alpha would
    // have replaced Overlay and left one scene.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
}

TEST_F(SceneManagerTest, UnknownNamesFailWithALogLineAndLeaveTheLoadedScenes) {
    LoadAndWait("Alpha");
    LogCapture log;
    auto load = SceneManager::LoadSceneAsync("Nowhere");
    auto unload = SceneManager::UnloadSceneAsync("Elsewhere");
    // The log lines are there as soon as the calls return, before any frame has run.
    EXPECT_TRUE(log.Contains("'Nowhere'"));
    EXPECT_TRUE(log.Contains("'Elsewhere'"));
    bool completed = false;
    // An unknown name still yields a usable operation. Its failure is reported on the next frame,
    // so a listener added after the call is in time to hear it.
    load->completed.AddListener([&](AsyncOperation& op) { completed = op.failed(); });

    app.Step();
    EXPECT_TRUE(load->isDone() && load->failed());
    EXPECT_TRUE(unload->isDone() && unload->failed());
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
}

}  // namespace
}  // namespace engine
