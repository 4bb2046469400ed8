// Navigation meshes from box colliders and agents walking on them, frame by frame.
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

constexpr int kWalkable = 3;

BoxCollider* Slab(Vector3 at, Vector3 size, int layer = kWalkable) {
    GameObject* go = GameObject::Create("slab");
    go->layer = layer;
    go->transform()->localPosition = at;
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

std::shared_ptr<NavMesh> BuildOn(int layer) {
    NavBounds bounds;
    return NavMesh::Build({}, NavMesh::CollectSources(1 << layer, bounds), bounds);
}

}  // namespace

TEST(NavMeshTest, BuildsFromTheBoxesOfOneLayerOnly) {
    engine::testing::TestApp app;
    Slab({0, 0, 0}, {10, 0.2f, 10});
    Slab({30, 0, 0}, {10, 0.2f, 10}, 0);  // another layer: not walkable
    EXPECT_EQ(NavMesh::CollectSources(1 << kWalkable, {}).size(), 1u);
    auto mesh = BuildOn(kWalkable);
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolygonCount(), 0);
    auto onTop = mesh->SamplePosition({2, 3, 2});
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(onTop->y, 0.1f, 0.2f);  // the top face of the slab
    EXPECT_FALSE(mesh->SamplePosition({30, 0.1f, 0}));
}

// The walkable surface is a box's top face whatever its thickness, never its underside.
TEST(NavMeshTest, TheTopFaceIsWalkableNotTheUndersideAtAnyThickness) {
    for (float thickness : {0.2f, 0.6f, 1.0f, 3.0f}) {
        SCOPED_TRACE(thickness);
        engine::testing::TestApp app;
        const float top = 0.1f;
        Slab({0, top - thickness / 2, 0}, {10, thickness, 10});
        auto mesh = BuildOn(kWalkable);
        ASSERT_TRUE(mesh);
        auto onTop = mesh->SamplePosition({2, top + 1, 2});
        ASSERT_TRUE(onTop);
        EXPECT_NEAR(onTop->y, top, 0.15f);
        auto path = mesh->FindPath({-3, top, -3}, {3, top, 3});
        ASSERT_FALSE(path.empty());
        for (auto& p : path) EXPECT_NEAR(p.y, top, 0.15f);
    }
}

TEST(NavMeshTest, NoSourcesOrNoWalkableSurfaceGiveNoMesh) {
    engine::testing::TestApp app;
    EXPECT_FALSE(BuildOn(kWalkable));
    Slab({0, 0, 0}, {0.2f, 0.2f, 0.2f});  // narrower than the agent
    EXPECT_FALSE(BuildOn(kWalkable));
}

TEST(NavMeshTest, PathsGoRoundAGapAndFailBetweenIslands) {
    engine::testing::TestApp app;
    // A U: two arms joined at the far end; the straight line between the arms crosses a gap.
    Slab({0, 0, 0}, {2, 0.2f, 12});
    Slab({6, 0, 0}, {2, 0.2f, 12});
    Slab({3, 0, 5}, {8, 0.2f, 2});
    Slab({30, 0, 0}, {4, 0.2f, 4});  // an island
    auto mesh = BuildOn(kWalkable);
    ASSERT_TRUE(mesh);
    auto path = mesh->FindPath({0, 0.1f, -4}, {6, 0.1f, -4});
    ASSERT_GE(path.size(), 3u);
    float furthest = -100;
    for (auto& p : path) furthest = std::max(furthest, p.z);
    EXPECT_GT(furthest, 3.5f);  // it went round by the joining slab
    EXPECT_TRUE(mesh->FindPath({0, 0.1f, 0}, {30, 0.1f, 0}).empty());
}

TEST(NavMeshTest, AnAgentWalksToItsDestinationAtItsSpeed) {
    engine::testing::TestApp app;
    Slab({0, 0, 0}, {20, 0.2f, 4});
    int handle = NavMesh::Add(BuildOn(kWalkable));
    GameObject* hero = GameObject::Create("hero");
    hero->transform()->localPosition = {-8, 0.1f, 0};
    auto* agent = hero->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    ASSERT_TRUE(agent->SetDestination({8, 0.1f, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), 16, 0.3f);
    app.Advance(2.0);
    EXPECT_NEAR(agent->remainingDistance(), 8, 0.5f);
    EXPECT_GT(hero->transform()->forward().x, 0.9f);  // faces where it goes
    app.Advance(2.5);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), {8, 0.1f, 0}), 0.3f);

    // Off the mesh: no path, the agent stays.
    EXPECT_FALSE(agent->SetDestination({50, 0, 0}));
    EXPECT_EQ(agent->remainingDistance(), 0);
    NavMesh::Remove(handle);
    EXPECT_FALSE(NavMesh::Active());
    EXPECT_FALSE(agent->SetDestination({0, 0.1f, 0}));
}
