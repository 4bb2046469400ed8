// Scenes and objects living across them.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::ObjectRuntime;
using engine::Ref;
using engine::Scene;
using object_test::CallLog;
using object_test::Probe;

namespace {

// Checks which scene an object belongs to and what unloading that scene does to it. The tests
// create and switch scenes through the runtime, move some objects to the scene that outlives the
// others, and read the outcome from scene pointers, root lists and the call log. The log is
// declared ahead of the application, so it is still there for hooks that run during teardown.
class SceneTest : public ::testing::Test {
protected:
    CallLog log;
    engine::testing::TestApp app;
    // Declared after the application, since members are initialised in order and this must refer
    // to that application's runtime.
    ObjectRuntime& rt = ObjectRuntime::Current();
};

TEST_F(SceneTest, ObjectsLivingAcrossScenesSurviveUnloadOfTheirOldScene) {
    Scene* first = rt.activeScene();
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keeperChild = GameObject::Create("KeeperChild", keeper->transform());
    keeperChild->AddComponent<Probe>("K", &log);
    GameObject* local = GameObject::Create("Local");
    local->AddComponent<Probe>("L", &log);
    // Reports the object's death after the unload, when the plain pointer may no longer be used.
    Ref<GameObject> localRef(local);
    engine::DontDestroyOnLoad(keeperChild);  // moves the whole root
    EXPECT_EQ(keeper->scene(), rt.dontDestroyScene());
    EXPECT_EQ(keeperChild->scene(), rt.dontDestroyScene());
    EXPECT_EQ(rt.dontDestroyScene()->name(), "DontDestroyOnLoad");

    Scene* second = rt.CreateScene("Second");
    // Made active before the first scene is unloaded, so the active scene is not the one going
    // away.
    rt.SetActiveScene(second);
    rt.UnloadScene(first);
    EXPECT_FALSE(localRef);
    EXPECT_EQ(rt.activeScene(), second);
    // The scene for kept objects is not counted among the loaded ones.
    EXPECT_EQ(rt.LoadedScenes().size(), 1u);
    EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), keeperChild);
    app.Step();
    // Unloading destroys at once: L's OnDisable and OnDestroy precede the frame, and it never gets
    // Start. K is moved without an OnDisable or OnEnable.
    EXPECT_EQ(log, (CallLog{"K.Awake", "K.OnEnable", "L.Awake", "L.OnEnable", "L.OnDisable", "L.OnDestroy",
                            "K.Start", "K.Update", "K.LateUpdate"}));
}

TEST_F(SceneTest, NewRootsGoToTheActiveScene) {
    Scene* first = rt.activeScene();
    Scene* second = rt.CreateScene("Second");
    EXPECT_EQ(rt.activeScene(), first);  // creating a scene does not activate it
    rt.SetActiveScene(second);
    GameObject* go = GameObject::Create("x");
    EXPECT_EQ(go->scene(), second);
    GameObject* child = GameObject::Create("y", go->transform());
    EXPECT_EQ(child->scene(), second);
    // The child belongs to the scene too, but only the parentless object is listed.
    EXPECT_EQ(second->GetRootGameObjects(), std::vector<GameObject*>{go});
    // Unloading the active scene makes the remaining one active again.
    rt.UnloadScene(second);
    EXPECT_EQ(rt.activeScene(), first);
    EXPECT_EQ(rt.FindScene("Second"), nullptr);
}

TEST_F(SceneTest, AllRootsListsLoadedScenesThenObjectsLivingAcrossThem) {
    GameObject* a = GameObject::Create("a");
    GameObject* keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    Scene* second = rt.CreateScene("Second");
    rt.SetActiveScene(second);
    GameObject* b = GameObject::Create("b");
    // The keeper was created before b yet comes last, so the order goes by scene first, with kept
    // objects at the end.
    EXPECT_EQ(rt.AllRoots(), (std::vector<GameObject*>{a, b, keeper}));
}

}  // namespace
