// Deferred and immediate destruction, and what handles read afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using object_test::CallLog;
using object_test::Probe;

namespace {

// Checks when destruction takes effect, from the order of hooks that Probes write to a shared log
// and from what Refs give before and after a frame. Destroy marks its target and leaves the work
// to the end of the frame, after the LateUpdates. DestroyImmediate does it within the call, unless
// the target is an ancestor of an object whose OnDestroy is running. The log is declared before
// the app, so it outlives the probes that hold its address.
class DestroyTest : public ::testing::Test {
protected:
    Probe* Add(GameObject* go, const std::string& id) { return go->AddComponent<Probe>(id, &log); }
    CallLog log;
    engine::testing::TestApp app;
};

TEST_F(DestroyTest, DestroyedObjectStaysAChildUntilEndOfFrame) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<GameObject> ref(child);
    size_t childrenSeenInUpdate = 0;
    Add(parent, "P")->action = [&](const std::string& hook) {
        if (hook == "Update") childrenSeenInUpdate = parent->childCount();
    };
    Object::Destroy(child);
    EXPECT_TRUE(child->IsDestroyRequested());
    EXPECT_EQ(parent->childCount(), 1u);
    // The Ref still resolves after the request; until the frame ends, IsDestroyRequested is what
    // tells such an object from others.
    EXPECT_EQ(ref.Get(), child);
    app.Step();
    EXPECT_EQ(childrenSeenInUpdate, 1u);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(DestroyTest, ReusedSlotNeverRevivesAnOldRef) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> oldRef(first);
    // Read before the destroy, since first must not be dereferenced afterwards.
    uint32_t slot = first->InstanceSlot();
    Object::DestroyImmediate(first);
    // Objects made next take freed slots; keep making them until the old slot is in use again.
    GameObject* reuser = nullptr;
    for (int i = 0; i < 8 && !reuser; ++i) {
        GameObject* g = GameObject::Create("next");
        if (g->InstanceSlot() == slot) reuser = g;
        // Each new GameObject brings a Transform that takes a slot of its own, so the old slot may
        // turn up in a component instead of the object.
        for (auto& c : g->Components())
            if (c->InstanceSlot() == slot) reuser = g;
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot was not reused";
    EXPECT_EQ(oldRef.Get(), nullptr);
    EXPECT_FALSE(oldRef == Ref<GameObject>(reuser));
    // The slot is the same but the keys differ, so a key has to carry more than the slot.
    EXPECT_NE(oldRef.Key(), Ref<GameObject>(reuser).Key());
}

TEST_F(DestroyTest, DestroyImmediateFreesAtOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<Probe> probe = Add(child, "C");
    Object::DestroyImmediate(child);
    EXPECT_FALSE(probe);
    EXPECT_EQ(parent->childCount(), 0u);
    // There is no Start, because the object went before its first frame. OnDisable still precedes
    // OnDestroy.
    EXPECT_EQ(log, (CallLog{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnDestroy"}));
    app.Step();  // nothing left to run for it
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DestroyTest, DestroyInsideUpdateLetsLaterUpdatesOfThatFrameRun) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Add(a, "A")->action = [&](const std::string& hook) {
        if (hook == "Update") {
            Object::Destroy(a);
            Object::Destroy(b);
        }
    };
    Ref<Probe> pb = Add(b, "B");
    app.Step();
    EXPECT_FALSE(pb);
    // B.Update and both LateUpdates follow the requests made in A.Update. At the end of the frame
    // a is torn down completely before b.
    EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update",
                            "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.OnDisable",
                            "B.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyImmediateInsideUpdateSkipsTheVictimsUpdate) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Add(a, "A")->action = [&](const std::string& hook) {
        if (hook == "Update" && b) {
            Object::DestroyImmediate(b);
            // The second frame runs this action again; clearing b keeps it from destroying a freed
            // object.
            b = nullptr;
        }
    };
    Add(b, "B");
    app.Step();
    app.Step();
    // B.Start is logged but B.Update is not: b was destroyed while its turn in the same update
    // pass was still to come.
    EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update",
                            "B.OnDisable", "B.OnDestroy", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(DestroyTest, DestroyFromOnDestroyTakesEffectInTheSameFrame) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> rb(b);
    Add(a, "A")->action = [&](const std::string& hook) {
        if (hook == "OnDestroy") {
            Object::Destroy(a);  // already going: ignored
            // Requested while the end-of-frame destruction is already running, and still carried
            // out by it, so one Step is enough.
            Object::Destroy(b);
        }
    };
    Object::Destroy(a);
    app.Step();
    EXPECT_FALSE(rb);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyingABehaviourKeepsItsObject) {
    GameObject* go = GameObject::Create("a");
    Probe* probe = Add(go, "A");
    Object::Destroy(probe);
    EXPECT_EQ(go->GetComponent<Probe>(), probe);
    app.Step();
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // Only the probe leaves the component list.
    EXPECT_EQ(go->Components().size(), 1u);  // the Transform
    EXPECT_EQ(log, (CallLog{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                            "A.OnDestroy"}));
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    engine::LogCapture logs;
    GameObject* go = GameObject::Create("a");
    Object::Destroy(go->transform());
    app.Step();
    // The request is refused with a logged message, so the object still has its Transform after
    // the frame.
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_TRUE(logs.Contains("destroy its GameObject instead"));
}

TEST_F(DestroyTest, DestroyImmediateOfAnAncestorFromOnDestroyWaitsForEndOfFrame) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<GameObject> rp(parent);
    Add(parent, "P");
    Add(child, "C")->action = [&](const std::string& hook) {
        // The parent is asked to go while its child's teardown is still on the call stack. Freeing
        // it here would pull it from under that teardown, so the call becomes a request for the
        // end of the frame.
        if (hook == "OnDestroy") Object::DestroyImmediate(parent);
    };
    Object::DestroyImmediate(child);
    EXPECT_EQ(rp.Get(), parent);
    // The child has already left its parent by the time the outer call returns, though the parent
    // itself is still waiting.
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_TRUE(parent->IsDestroyRequested());
    app.Step();
    EXPECT_FALSE(rp);
    // Until then the parent lives a normal frame, its first Start included.
    EXPECT_EQ(log, (CallLog{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable", "C.OnDestroy",
                            "P.Start", "P.Update", "P.LateUpdate", "P.OnDisable", "P.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAParentClearsRefsToTheWholeSubtree) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    GameObject* grandchild = GameObject::Create("g", child->transform());
    Ref<GameObject> rc(child), rg(grandchild);
    Ref<Probe> probe = Add(grandchild, "G");
    Object::Destroy(grandchild);
    // The grandchild is now due twice, by its own request and as part of the parent's subtree. The
    // count of 1 below shows that it is torn down once.
    Object::Destroy(parent);
    app.Step();
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(probe);
    EXPECT_EQ(std::count(log.begin(), log.end(), "G.OnDestroy"), 1);
}

}  // namespace
