// The board's companions driven frame by frame: the hero's walk over the navigation mesh built from
// the board's tiles, the dice's throw events and the camera switch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"
#include "trip/TripBoardParts.h"
#include "trip/TripHero.h"
#include "trip/TripSubsystem.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A straight board: one walkable slab and `count` waypoints two metres apart along z.
struct Board {
    // The index is the tile number, so waypoint i stands at z = 2 * i.
    std::vector<TripWaypoint*> waypoints;
    TripHeroManager* hero = nullptr;
    NavMeshCreator* creator = nullptr;
};

// Builds the scene and runs one frame, so callers get a hero on tile 0 with its mesh ready. The
// slab is centred on the row of waypoints and longer than it: for six tiles the centre is z = 5
// and the z scale 14, while the waypoints run from 0 to 10. That leaves room around the first and
// last tile. The waypoints and the hero sit at 0.1, half the slab's height of 0.2.
Board MakeBoard(engine::testing::TestApp& app, int count) {
    Board b;
    auto* ground = GameObject::Create("Ground");
    ground->layer = Kestrune::TripSubsystem::kWalkableLayer;
    ground->transform()->localPosition = {0, 0, float(count - 1)};
    ground->transform()->localScale = {3, 0.2f, float(2 * count + 2)};
    ground->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < count; ++i) {
        auto* w = GameObject::Create("W" + std::to_string(i));
        w->transform()->localPosition = {0, 0.1f, float(2 * i)};
        b.waypoints.push_back(w->AddComponent<TripWaypoint>());
    }
    auto* managers = GameObject::Create("Managers");
    b.creator = managers->AddComponent<NavMeshCreator>();
    // The creator takes a bit mask, not a layer number, hence the shift.
    b.creator->WalkableLayer = 1 << Kestrune::TripSubsystem::kWalkableLayer;
    auto* heroObject = GameObject::Create("Hero");
    heroObject->transform()->localPosition = {0, 0.1f, 0};
    auto* animator = heroObject->AddComponent<engine::Animator>();
    heroObject->AddComponent<engine::NavMeshAgent>()->speed = 4;
    b.hero = heroObject->AddComponent<TripHeroManager>();
    b.hero->animator = animator;
    // The table is keyed by tile number and must be filled before the first frame below.
    for (int i = 0; i < count; ++i) b.hero->Waypoints[i] = b.waypoints[i];
    app.Step();  // starts: the mesh is built
    return b;
}

// Counts how often the hero's animator was sent "walk"; each comparison adds 0 or 1.
int WalkTriggers(const TripHeroManager& hero) {
    int n = 0;
    for (const auto& t : hero.animator->FiredTriggers()) n += t == "walk";
    return n;
}

}  // namespace

// Going forward, a walk of three tiles fires "walk" three times, once per tile, and makes no turn.
// Going back adds the turn at the end.
TEST(TripHeroTest, WalksTileByTileReachingEachWaypoint) {
    engine::testing::TestApp app;
    Board b = MakeBoard(app, 6);
    ASSERT_TRUE(b.creator->NavMeshData);
    EXPECT_EQ(b.creator->sourceCount, 1);
    int arrived = -1;
    b.hero->GoTile(3, [&](int tile) { arrived = tile; });
    std::vector<int> reached;
    // The condition doubles as a probe: while waiting it notes each waypoint the hero comes near.
    // Waypoints are 2 m apart and the radius is 0.15 m, so the hero can be near one at a time.
    // Comparing with the last entry folds the many frames spent near one waypoint into a single
    // entry.
    ASSERT_TRUE(app.RunUntil([&] {
        for (int i = 1; i <= 3; ++i)
            if (Vector3::Distance(b.hero->transform()->position(), b.waypoints[i]->transform()->position()) < 0.15f &&
                (reached.empty() || reached.back() != i))
                reached.push_back(i);
        return arrived >= 0;
    }));
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), reached);
    EXPECT_EQ(WalkTriggers(*b.hero), 3);
    EXPECT_EQ(b.hero->turnsMade, 0);

    // Back two tiles: the walk ends with the turn, 21 steps of 9 degrees.
    const float before = b.hero->transform()->eulerAngles().y;
    // Still 3 from the first walk; without the reset the wait below would end before the hero
    // moved.
    arrived = -1;
    b.hero->GoTile(1, [&](int tile) { arrived = tile; });
    ASSERT_TRUE(app.RunUntil([&] { return arrived >= 0; }));
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(b.hero->turnsMade, 21);
    EXPECT_LT(Vector3::Distance(b.hero->transform()->position(), b.waypoints[1]->transform()->position()), 0.15f);
    // 21 steps of 9 degrees make 189, so the heading must differ. Rounding to whole degrees keeps
    // float noise from counting as a change.
    EXPECT_NE(std::lround(b.hero->transform()->eulerAngles().y), std::lround(before));
}

// With four waypoints the valid tiles are 0 to 3, so 99 becomes 3 and -5 becomes 0. The
// destination is already clamped when GoTile returns, before a frame has run.
TEST(TripHeroTest, DestinationsAreClampedToTheBoard) {
    engine::testing::TestApp app;
    Board b = MakeBoard(app, 4);
    int calls = 0, at = -1;
    b.hero->GoTile(0, [&](int tile) { ++calls, at = tile; });  // where it stands: at once, no task
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 0);
    b.hero->GoTile(99, [&](int tile) { at = tile; });
    EXPECT_EQ(b.hero->DestinationTile, 3);
    ASSERT_TRUE(app.RunUntil([&] { return at == 3; }));
    // No frame runs after this call, so the destination is checked but the walk back is not
    // awaited.
    b.hero->GoTile(-5, [&](int tile) { at = tile; });
    EXPECT_EQ(b.hero->DestinationTile, 0);

    // Keys entered out of order: the largest is the last tile. An empty table walks nowhere.
    TripHeroManager* hero = b.hero;
    hero->Waypoints.clear();
    // Puts the hero on a known tile, so that an unchanged 0 at the end shows that the request for
    // tile 2 moved nothing.
    hero->CurrentTile = 0;
    calls = 0;
    // The callback must run inside the call even with no waypoints, or a caller waiting for the
    // arrival would hang.
    hero->GoTile(2, [&](int) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hero->CurrentTile, 0);
}

// Unlike GoTile, MoveToTile does not clamp: with waypoints 0 to 2, tile 7 stays 7. The missing
// waypoint must not block the callback, which still reports 7.
TEST(TripHeroTest, AMoveToATileWithoutWaypointEndsWithoutWaiting) {
    engine::testing::TestApp app;
    Board b = MakeBoard(app, 3);
    int at = -1;
    b.hero->MoveToTile(7, [&](int tile) { at = tile; });  // a portal beyond the map's waypoints
    EXPECT_EQ(b.hero->CurrentTile, 7);                    // changed at the start of the move
    ASSERT_TRUE(app.RunUntil([&] { return at == 7; }, 10));
}

// Follows the dice through its two events: the roll event raised by a tap, and the event handed to
// a throw, which runs when the animation is done.
TEST(TripDiceTest, AThrowsEventRunsOnceAndTapsNeedTheUnlock) {
    engine::testing::TestApp app;
    auto* go = GameObject::Create("Dice");
    go->AddComponent<engine::Animator>();
    auto* dice = go->AddComponent<Dice>();
    int rolls = 0, ends = 0;
    dice->diceRollEvent.AddListener([&] { ++rolls; });
    // Despite its name, the flag lets taps through when true and makes Tap do nothing when false.
    dice->blockRayCasts = false;
    dice->Tap();
    EXPECT_EQ(rolls, 0);
    dice->blockRayCasts = true;
    dice->Tap();
    EXPECT_EQ(rolls, 1);
    // Shared because the dice keeps the event until the animation ends; the same one is passed
    // again for the second throw.
    auto done = std::make_shared<engine::Event<>>();
    done->AddListener([&] { ++ends; });
    dice->DiceThrow(4, done);
    // The trigger's name is the thrown number as text.
    EXPECT_TRUE(dice->DiceAnimator->GetTrigger("4"));
    // The first call runs the event and uses it up; the second finds nothing to run, so the count
    // stays 1.
    dice->AnimationDone();
    dice->AnimationDone();
    EXPECT_EQ(ends, 1);
    // A number no throw shows: the event runs at once, so the walk is not left waiting.
    dice->DiceThrow(9, done);
    // Goes from 1 to 2 with no AnimationDone in between.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(dice->DiceAnimator->GetTrigger("9"));
}

// Drives the dice through real input instead of calling Tap. The flag blockRayCasts is left at its
// default, which must therefore allow taps.
TEST(TripDiceTest, APressOnTheDiceColliderIsATap) {
    engine::testing::TestApp app;
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    auto* go = GameObject::Create("Dice");
    go->transform()->localPosition = {0, 0, 10};
    // A cube of 4 around z = 10 has its near face at z = 6, straight ahead of the camera at the
    // origin.
    go->AddComponent<engine::BoxCollider>()->size = {4, 4, 4};
    auto* dice = go->AddComponent<Dice>();
    int rolls = 0;
    dice->diceRollEvent.AddListener([&] { ++rolls; });
    app.Step();
    auto* camera = cam->GetComponent<engine::Camera>();
    // Half the width and half the height give the screen's centre, so the ray runs along the
    // camera's view axis into the cube.
    engine::InputSystem::Current().TouchDown(0, {camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f});
    // Press and release get a frame each, and together they must count as one roll.
    app.Step();
    engine::InputSystem::Current().TouchUp(0);
    app.Step();
    EXPECT_EQ(rolls, 1);
}

// The live camera is the one with the higher priority. Free look starts at 13, below the hero
// camera's 14; a touch raises it to 15, and the idle switch puts 13 back.
TEST(TripCameraTest, ATouchSwitchesToFreeLookAndIdleSecondsSwitchBack) {
    engine::testing::TestApp app;
    auto* managers = GameObject::Create("Managers");
    auto* cameras = managers->AddComponent<CameraManager>();
    cameras->SecondsToHeroCamera = 5;
    auto* free = GameObject::Create("FreeLook")->AddComponent<engine::VirtualCamera>();
    free->Priority = 13;
    auto* heroCam = GameObject::Create("HeroCamera")->AddComponent<engine::VirtualCamera>();
    heroCam->Priority = 14;
    heroCam->transform()->localPosition = {1, 6, -6};
    cameras->FreeLookCamera = free;
    cameras->HeroCamera = heroCam;
    app.Step();

    auto& input = engine::InputSystem::Current();
    input.TouchDown(0, {500, 500});
    app.Step();
    app.Step();  // stationary
    EXPECT_TRUE(cameras->FreeLook);
    EXPECT_EQ(free->Priority, 15);
    EXPECT_TRUE(free->IsLive());
    // The finger moves by -100 and -50 pixels. The expected values start from the hero camera's 1
    // and -6, not from the free camera's own position, so free look must take over the hero
    // camera's place when it begins.
    input.TouchMove(0, {400, 450});
    app.Step();
    EXPECT_NEAR(free->transform()->position().x, 1 + 1.0f, 1e-3);  // -100 px / -100
    EXPECT_NEAR(free->transform()->position().z, -6 + 1.0f, 1e-3);  // -50 px / -50
    input.TouchUp(0);
    app.Step();
    // The check a second after the touch still saw the finger; the fifth one after it switches back.
    app.Advance(4.0);
    EXPECT_TRUE(cameras->FreeLook);
    // Brings the idle time to 6.5 seconds, past the limit of 5 that the 4 seconds before had not
    // reached.
    app.Advance(2.5);
    EXPECT_FALSE(cameras->FreeLook);
    EXPECT_EQ(free->Priority, 13);
    EXPECT_TRUE(heroCam->IsLive());

    // A second touch gets a full idle spell again.
    input.TouchDown(0, {500, 500});
    app.Step();
    app.Step();
    input.TouchUp(0);
    app.Step();
    // Two seconds are well within the limit of 5, so free look would end here just if idle time
    // from the first touch were carried over.
    app.Advance(2);
    EXPECT_TRUE(cameras->FreeLook);
}
