// Component and object queries over a small board:
//
//   PlayerBoard [Marker]
//     SquadPosition 1 [Marker] (inactive)
//       Deep [Marker]
//     SquadPosition 3 [Marker, OtherMarker] tag "Squad"
//       Slot
//   Bench [Marker] tag "Squad" (inactive root)
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using object_test::Marker;
using object_test::OtherMarker;

namespace {

// Checks component, name, tag and path lookups against one small tree with inactive parts. The
// constructor builds the tree anew for each test, so a test may switch objects on or off without
// affecting another. Most lookups are tried with and without inactive objects, and the expected
// vectors fix the order of the results as well as their content.
class QueryTest : public ::testing::Test {
protected:
    QueryTest() {
        board = GameObject::Create("PlayerBoard");
        board->AddComponent<Marker>();
        pos1 = GameObject::Create("SquadPosition 1", board->transform());
        pos1->AddComponent<Marker>();
        deep = GameObject::Create("Deep", pos1->transform());
        deep->AddComponent<Marker>();
        pos3 = GameObject::Create("SquadPosition 3", board->transform());
        pos3->AddComponent<Marker>();
        pos3->AddComponent<OtherMarker>();
        // The tag is shared with the inactive bench, so a tag lookup has to choose between an
        // active and an inactive match.
        pos3->tag = "Squad";
        slot = GameObject::Create("Slot", pos3->transform());
        bench = GameObject::Create("Bench");
        bench->AddComponent<Marker>();
        bench->tag = "Squad";
        // Only this object's own flag is cleared. Deep stays on by itself and is inactive solely
        // through its parent, which lets the tests tell the two cases apart.
        pos1->SetActive(false);
        bench->SetActive(false);
    }
    // Members are constructed before the constructor body runs, so the application exists by the
    // time the first object is created.
    engine::testing::TestApp app;
    GameObject *board, *pos1, *deep, *pos3, *slot, *bench;
};

// Turns markers into their objects so that a failed comparison concerns the objects of the tree.
// Order is kept and entries must not be null.
std::vector<GameObject*> Owners(const std::vector<Marker*>& markers) {
    std::vector<GameObject*> out;
    for (auto* m : markers) out.push_back(m->gameObject());
    return out;
}

TEST_F(QueryTest, ComponentsOnTheObject) {
    EXPECT_EQ(pos3->GetComponent<OtherMarker>()->gameObject(), pos3);
    // Asking for the base type matches every component derived from it, the built-in Transform
    // included: 1 + 2 = 3.
    EXPECT_EQ(pos3->GetComponents<engine::Component>().size(), 3u);  // Transform and both markers
    EXPECT_EQ(slot->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(slot->transform()->GetComponent<engine::Transform>(), slot->transform());
}

TEST_F(QueryTest, InChildrenSkipsInactiveUnlessAsked) {
    // The starting object counts as part of the search. The walk is depth first, so with inactive
    // objects included Deep comes right after its parent and before the next sibling.
    EXPECT_EQ(Owners(board->GetComponentsInChildren<Marker>()), (std::vector<GameObject*>{board, pos3}));
    EXPECT_EQ(Owners(board->GetComponentsInChildren<Marker>(true)),
              (std::vector<GameObject*>{board, pos1, deep, pos3}));
    // The starting object gets no exception: being inactive, it is skipped along with the subtree
    // below it.
    EXPECT_EQ(pos1->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(pos1->GetComponentInChildren<Marker>(true)->gameObject(), pos1);
    EXPECT_EQ(board->GetComponentInChildren<OtherMarker>()->gameObject(), pos3);
}

TEST_F(QueryTest, InParentsSkipsInactiveUnlessAsked) {
    // Inactive objects are passed over but do not end the climb: Deep and its parent are skipped
    // and the board is found.
    EXPECT_EQ(deep->GetComponentInParent<Marker>()->gameObject(), board);
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true)->gameObject(), deep);
    EXPECT_EQ(slot->GetComponentInParent<Marker>()->gameObject(), pos3);
    // Nearest first, beginning with the object itself.
    EXPECT_EQ(Owners(deep->GetComponentsInParent<Marker>(true)), (std::vector<GameObject*>{deep, pos1, board}));
    EXPECT_EQ(Owners(deep->GetComponentsInParent<Marker>()), (std::vector<GameObject*>{board}));
}

TEST_F(QueryTest, FindObjectsOfTypeCoversScenesAndObjectsLivingAcrossThem) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Marker>();
    engine::DontDestroyOnLoad(keeper);
    // The kept object comes after those of the loaded scene. The bench is missing because it is an
    // inactive root.
    EXPECT_EQ(Owners(engine::FindObjectsOfType<Marker>()), (std::vector<GameObject*>{board, pos3, keeper}));
    // Six markers: board, both positions, Deep, the bench and the keeper.
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 6u);
    EXPECT_EQ(engine::FindObjectOfType<OtherMarker>()->gameObject(), pos3);
    // This object has the only OtherMarker, so switching it off leaves nothing to find.
    pos3->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<OtherMarker>(), nullptr);
}

struct FindCase {
    const char* query;
    const char* expected;  // name of the object found, null for none
};

// Joins the prepared tree with a parameter, so each query runs on a freshly built board.
class FindByName : public QueryTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindByName, FindsActiveObjects) {
    GameObject* hit = GameObject::Find(GetParam().query);
    if (!GetParam().expected) {
        // The streamed text is evaluated only when the check fails, and then hit is not null, so
        // reading its name is valid.
        EXPECT_EQ(hit, nullptr) << hit->name;
    } else {
        // Ends the test on null, before the name is read.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name, GetParam().expected);
    }
}

// Without a leading slash the first part of a path may match at any depth, so "SquadPosition
// 3/Slot" finds the slot. With one, the path must start at a root. A path has to match to its last
// part: an existing "PlayerBoard" does not help "PlayerBoard/Missing".
INSTANTIATE_TEST_SUITE_P(Queries, FindByName,
                         ::testing::Values(FindCase{"SquadPosition 3", "SquadPosition 3"},
                                           FindCase{"PlayerBoard/SquadPosition 3", "SquadPosition 3"},
                                           FindCase{"PlayerBoard/SquadPosition 3/Slot", "Slot"},
                                           FindCase{"SquadPosition 3/Slot", "Slot"},
                                           FindCase{"/PlayerBoard/SquadPosition 3", "SquadPosition 3"},
                                           FindCase{"/SquadPosition 3", nullptr},  // not a root
                                           FindCase{"SquadPosition 1", nullptr},   // inactive
                                           FindCase{"Deep", nullptr},              // under an inactive one
                                           FindCase{"PlayerBoard/SquadPosition 1/Deep", nullptr},
                                           FindCase{"Bench", nullptr},
                                           FindCase{"PlayerBoard/Missing", nullptr}));

TEST_F(QueryTest, FindWithTagSkipsInactive) {
    EXPECT_EQ(GameObject::FindWithTag("Squad"), pos3);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Squad"), (std::vector<GameObject*>{pos3}));
    // Once active, the bench joins the result after the board's objects, as its root was created
    // later.
    bench->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Squad"), (std::vector<GameObject*>{pos3, bench}));
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
}

TEST_F(QueryTest, TransformFindWalksChildPathsIncludingInactive) {
    engine::Transform* t = board->transform();
    EXPECT_EQ(t->Find("SquadPosition 3"), pos3->transform());
    // Goes through an inactive object to reach Deep, whereas GameObject::Find returns null for the
    // same target.
    EXPECT_EQ(t->Find("SquadPosition 1/Deep"), deep->transform());
    EXPECT_EQ(t->Find("Slot"), nullptr);  // only direct children by name
    EXPECT_EQ(t->Find("SquadPosition 3/Missing"), nullptr);
    EXPECT_EQ(pos3->transform()->Find("Slot"), slot->transform());
}

}  // namespace
