// Lifecycle order of behaviours, as a table of scenarios compared against the whole call log.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRuntime.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::ObjectRuntime;
using object_test::CallLog;
using object_test::Probe;

namespace {

// Runs each scenario in a fresh application and compares the whole call log with the expected one,
// so an extra, missing or reordered hook fails the test. A scenario drives a World: Add attaches a
// Probe that writes its hooks into the shared log, while Step and Mark put plain entries between
// them to show when things happened. The comparison runs while the application is still alive, so
// hooks called by teardown are not in the expected lists. The ActiveState tests then check an
// object's own active flag against the state it gets from its ancestors.
struct World {
    CallLog log;  // outlives the app: teardown still logs OnDisable/OnDestroy
    engine::testing::TestApp app;
    // A frame, marked in the log so the expected sequence shows what ran inside creation and what
    // ran in a frame.
    void Step() {
        // Written before the frame runs, so the frame's hooks follow it. Nothing marks the end of
        // a frame: a hook caused by a later SetActive or SetEnabled lands in the same stretch of
        // the log unless Mark separates it.
        log.push_back("step");
        app.Step();
    }
    void Mark(const std::string& m) { log.push_back(m); }
    // On an active object outside a construction scope, Awake and OnEnable have already run when
    // this returns. An action set on the result therefore first sees a later hook.
    Probe* Add(GameObject* go, const std::string& id) { return go->AddComponent<Probe>(id, &log); }
};

struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Engine calls belong inside this function, because the table itself is built during static
    // initialisation, before a World exists.
    std::function<void(World&)> run;
    CallLog expected;
};

const LifecycleCase kCases[] = {
    {"AwakeAndOnEnableInsideAddComponentStartBeforeFirstUpdate",
     [](World& w) {
         w.Add(GameObject::Create("a"), "A");
         w.Step();
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "A.LateUpdate", "step", "A.Update", "A.LateUpdate"}},

    {"ConstructionScopeDefersAwakeToOutermostCloseInCreationOrder",
     [](World& w) {
         auto& rt = ObjectRuntime::Current();
         // Scopes nest. While at least one is open, added behaviours are collected and get no
         // Awake.
         rt.BeginConstruction();
         GameObject* root = GameObject::Create("root");
         w.Add(root, "A");
         rt.BeginConstruction();
         w.Add(GameObject::Create("child", root->transform()), "B");
         // Closes only the inner scope, so B stays silent and "inner closed" is logged before the
         // first Awake.
         rt.EndConstruction();
         w.Mark("inner closed");
         // C sits on the root but is added after the child's B. The expected order A, B, C is
         // therefore creation order; a walk of the hierarchy would give A, C, B.
         w.Add(root, "C");
         w.Mark("closing");
         // Closing the last scope wakes the behaviours one at a time: each gets Awake and OnEnable
         // before the next gets Awake.
         rt.EndConstruction();
         w.Step();
     },
     {"inner closed", "closing", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable", "step",
      "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate",
      "C.LateUpdate"}},

    {"InactiveObjectDefersAwakeUntilActivated",
     [](World& w) {
         GameObject* go = GameObject::Create("a");
         // Must come before Add, since adding to an active object would call Awake at once.
         go->SetActive(false);
         w.Add(go, "A");
         w.Step();
         w.Mark("activate");
         // Awake and OnEnable run inside this call, which is why they are logged before the second
         // "step". Start still waits for the frame.
         go->SetActive(true);
         w.Step();
     },
     {"step", "activate", "A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "A.LateUpdate"}},

    {"ChildOfInactiveParentAwakesWhenParentActivates",
     [](World& w) {
         GameObject* parent = GameObject::Create("p");
         parent->SetActive(false);
         // The child's own flag stays on; the inactive parent alone holds Awake back. No frame is
         // run here, so no Start is expected.
         w.Add(GameObject::Create("c", parent->transform()), "C");
         w.Mark("activate");
         parent->SetActive(true);
     },
     {"activate", "C.Awake", "C.OnEnable"}},

    {"DisabledBeforeStartGetsStartOnlyWhenReEnabled",
     [](World& w) {
         Probe* a = w.Add(GameObject::Create("a"), "A");
         // Awake and OnEnable ran inside Add, so this logs OnDisable while Start is still owed.
         // The next frame skips the behaviour but does not drop that Start.
         a->SetEnabled(false);
         w.Step();
         w.Mark("enable");
         // OnEnable runs a second time, Awake does not, and the owed Start comes in the next frame
         // ahead of Update.
         a->SetEnabled(true);
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "step", "enable", "A.OnEnable", "step", "A.Start", "A.Update",
      "A.LateUpdate"}},

    {"DisabledInsideConstructionScopeAwakesWithoutOnEnable",
     [](World& w) {
         auto& rt = ObjectRuntime::Current();
         rt.BeginConstruction();
         Probe* a = w.Add(GameObject::Create("a"), "A");
         // The behaviour is switched off before its Awake. Awake depends on the object being
         // active and still runs when the scope closes; OnEnable needs the behaviour enabled too.
         // As it was never enabled, no OnDisable is logged either.
         a->SetEnabled(false);
         rt.EndConstruction();
         w.Step();
     },
     {"A.Awake", "step"}},

    {"DeactivationAfterStartCallsOnDisableAndReactivationSkipsStart",
     [](World& w) {
         GameObject* go = GameObject::Create("a");
         w.Add(go, "A");
         w.Step();
         go->SetActive(false);
         w.Step();
         // OnEnable runs again at once, but the next frame goes straight to Update because Start
         // already ran in the first one.
         go->SetActive(true);
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "step", "A.OnEnable",
      "step", "A.Update", "A.LateUpdate"}},

    {"ParentDeactivationDisablesChildBehaviours",
     [](World& w) {
         GameObject* parent = GameObject::Create("p");
         w.Add(GameObject::Create("c", parent->transform()), "C");
         w.Mark("deactivate");
         // The parent has no probe of its own. The child gets OnDisable inside this call, and
         // since no frame came earlier it never reaches Start.
         parent->SetActive(false);
         w.Step();
     },
     {"C.Awake", "C.OnEnable", "deactivate", "C.OnDisable", "step"}},

    {"DisablingTheBehaviourStopsItsUpdates",
     [](World& w) {
         Probe* a = w.Add(GameObject::Create("a"), "A");
         w.Step();
         a->SetEnabled(false);
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "step"}},

    {"DestroyRunsOnDisableAndOnDestroyOnceAtEndOfFrame",
     [](World& w) {
         GameObject* go = GameObject::Create("a");
         // Destroy only queues the object: LateUpdate still runs in the same frame, and OnDisable
         // and OnDestroy follow before the next "step". The action is also called for those two
         // hooks, where neither condition matches.
         w.Add(go, "A")->action = [go](const std::string& hook) {
             if (hook == "Update") engine::Object::Destroy(go);
             if (hook == "LateUpdate") engine::Object::Destroy(go);  // second request is ignored
         };
         w.Step();
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "step"}},

    {"DestroyingAParentRunsEachChildsOnDestroyOnce",
     [](World& w) {
         GameObject* parent = GameObject::Create("p");
         w.Add(parent, "P");
         w.Add(GameObject::Create("c", parent->transform()), "C");
         w.Mark("destroy");
         // Fetched while the parent is intact, so that the child can be queued separately as well.
         // The child is then due twice, through its parent and by its own request, yet logs one
         // OnDestroy.
         GameObject* child = parent->child(0);
         // Queued before the first frame, both objects still get a full Start, Update and
         // LateUpdate. At the end the parent finishes OnDisable and OnDestroy before the child
         // begins.
         engine::Object::Destroy(parent);
         engine::Object::Destroy(child);
         w.Step();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "destroy", "step", "P.Start", "C.Start", "P.Update",
      "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}},

    {"NeverActivatedObjectGetsNoOnDestroy",
     [](World& w) {
         GameObject* go = GameObject::Create("a");
         go->SetActive(false);
         w.Add(go, "A");
         // Takes effect without waiting for a frame. OnDestroy is paired with Awake, which never
         // ran here, so the log holds just the step.
         engine::Object::DestroyImmediate(go);
         w.Step();
     },
     {"step"}},

    {"BehaviourAddedDuringUpdateStartsNextFrameBeforeItsUpdate",
     [](World& w) {
         GameObject* go = GameObject::Create("a");
         bool added = false;
         // The flag is captured by value and the lambda is mutable, so it lives on in the stored
         // action between calls. Without it, the second frame's Update would add another B.
         w.Add(go, "A")->action = [&w, go, added](const std::string& hook) mutable {
             if (hook == "Update" && !added) {
                 added = true;
                 // B wakes in the middle of A's Update but gets no Update or LateUpdate in that
                 // frame. In the next one its Start comes before A's Update, because Start calls
                 // go ahead of the Update pass.
                 w.Add(go, "B");
             }
         };
         w.Step();
         w.Step();
     },
     {"A.Awake", "A.OnEnable", "step", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "step",
      "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallsRunInOrder) {
    World w;
    GetParam().run(w);
    EXPECT_EQ(w.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Active state --------------------------------------------------------------------------------

TEST(ActiveState, ParentDeactivationKeepsActiveSelfOfChildren) {
    engine::testing::TestApp app;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    GameObject* grandchild = GameObject::Create("g", child->transform());
    // Switched off before the parent is toggled, to show that reactivating the parent leaves a
    // child's own flag alone.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(parent->activeInHierarchy());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The grandchild was never switched itself. It becomes active in the hierarchy as soon as its
    // own flag and those of all its ancestors are on.
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
}

TEST(ActiveState, SetParentUnderInactiveParentDisablesAndBackEnables) {
    World w;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("a");
    w.Add(go, "A");
    // Moving under an inactive parent acts like a deactivation: OnDisable runs although the
    // object's own flag stays on. Moving back to the root calls OnEnable without a second Awake.
    go->transform()->SetParent(hidden->transform());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(w.log, (CallLog{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST(ActiveState, CreatedUnderInactiveParentIsInactiveInHierarchy) {
    engine::testing::TestApp app;
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

}  // namespace
