// Placement: parenting with and without keeping world placement, sibling order, world and local
// position, Euler angles, LookAt.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Checks transforms against positions and rotations worked out by hand, comparing with a tolerance
// because the results go through float trigonometry. The fixture makes two separate roots, a
// moved, turned and scaled parent and an item, and each test decides how to join them. Near
// compares vectors and SameRotation compares quaternions. The remaining tests cover sibling order,
// Euler angles and LookAt.
constexpr float kEps = 1e-4f;

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = kEps) {
    // Each axis is compared separately. A NaN makes its comparison false and so counts as a
    // failure.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Same rotation: q and -q are equal rotations.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so its size is 1 when they are equal. A tolerance of 1e-4 here allows a difference of about
    // 1.6 degrees.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (std::fabs(std::fabs(dot) - 1) <= kEps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "dot " << dot;
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        parent = GameObject::Create("parent")->transform();
        parent->localPosition = {10, 0, 0};
        parent->localRotation = Quaternion::Euler(0, 90, 0);
        // The scale is uniform, so the turned item is not sheared under this parent and its world
        // scale can be stated exactly.
        parent->localScale = {2, 2, 2};
        item = GameObject::Create("item")->transform();
        item->localPosition = {1, 2, 3};
        item->localRotation = Quaternion::Euler(0, 0, 30);
        item->localScale = {1, 3, 1};
    }
    engine::testing::TestApp app;
    Transform* parent;
    Transform* item;
};

TEST_F(TransformTest, SetParentKeepingWorldPlacement) {
    item->SetParent(parent, true);
    EXPECT_EQ(item->parent(), parent);
    EXPECT_TRUE(Near(item->position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(item->rotation(), Quaternion::Euler(0, 0, 30)));
    EXPECT_TRUE(Near(item->lossyScale(), {1, 3, 1}));
    // The parent's scale of 2 is divided out to keep the world size: 1 / 2 = 0.5 and 3 / 2 = 1.5.
    EXPECT_TRUE(Near(item->localScale, {0.5f, 1.5f, 0.5f}));
    // Back to a root: still where it was.
    item->SetParent(nullptr, true);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_TRUE(Near(item->localPosition, {1, 2, 3}));
    EXPECT_TRUE(Near(item->localScale, {1, 3, 1}));
    EXPECT_TRUE(SameRotation(item->localRotation, Quaternion::Euler(0, 0, 30)));
}

TEST_F(TransformTest, SetParentKeepingLocalPlacement) {
    item->SetParent(parent, false);
    EXPECT_TRUE(Near(item->localPosition, {1, 2, 3}));
    EXPECT_TRUE(Near(item->localScale, {1, 3, 1}));
    // Parent turned 90 degrees about y and scaled by 2: local (1, 2, 3) lies at (10 + 6, 4, -2).
    EXPECT_TRUE(Near(item->position(), {16, 4, -2}));
    EXPECT_TRUE(Near(item->lossyScale(), {2, 6, 2}));
    // The parent's rotation is on the left: the item's own turn applies first, then the parent's.
    // Swapping the factors gives another rotation.
    EXPECT_TRUE(SameRotation(item->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 30)));
}

TEST_F(TransformTest, SetParentIntoOwnSubtreeIsRefused) {
    // Has to exist before the refused call in order to catch its message.
    engine::LogCapture logs;
    item->SetParent(parent);
    // Would close a loop, since the item is already a child of this parent. The call leaves both
    // links as they were and logs a message.
    parent->SetParent(item);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(item->parent(), parent);
    EXPECT_TRUE(logs.Contains("own descendant"));
}

TEST_F(TransformTest, WorldPositionUnderATurnedScaledParent) {
    item->SetParent(parent, false);
    item->SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(item->position(), {0, 0, 0}));
    // The parent's origin is 10 units along +x; its turned, doubled axes make that local (0, 0, -5).
    EXPECT_TRUE(Near(item->localPosition, {0, 0, -5}));
    EXPECT_TRUE(Near(parent->TransformPoint(item->localPosition), {0, 0, 0}));
}

TEST_F(TransformTest, SiblingIndex) {
    Transform* a = GameObject::Create("a", parent)->transform();
    Transform* b = GameObject::Create("b", parent)->transform();
    Transform* c = GameObject::Create("c", parent)->transform();
    // Reads the children anew at each call, and the one-letter names join into a string that shows
    // the order.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < parent->childCount(); ++i) s += parent->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(order(), "abc");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "abc");
    // The index is the final position, counted with the moved child taken out: "abc" without a is
    // "bc", and inserting at 1 gives "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(order(), "acb");
    // A negative index is clamped to the front.
    b->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "bac");
    // With three children the valid indices are 0 to 2; one outside that range gives null.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);
    // Roots of a scene keep an order too.
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    // The fixture's two roots start as parent 0 and item 1, so this swaps them.
    parent->SetAsLastSibling();
    EXPECT_EQ(parent->GetSiblingIndex(), 1);
    EXPECT_EQ(item->GetSiblingIndex(), 0);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesComeBack) {
    Vector3 e = GetParam();
    // The tolerance is wider than kEps because the values are degrees, up to 359, that pass
    // through a quaternion and back.
    EXPECT_TRUE(Near(Quaternion::Euler(e).EulerAngles(), e, 1e-2f));
}

// Angles come back in the range from 0 up to 360, so 350 is used where -10 would be the same turn.
// The x values stay within 90 degrees of level; beyond that, a different triple describes the same
// rotation.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{0, 45, 0},
                                           Vector3{0, 0, 60}, Vector3{10, 20, 30}, Vector3{350, 200, 100},
                                           Vector3{80, 270, 15}, Vector3{300, 359, 1}));

TEST(EulerAngles, GimbalLockStillGivesTheSameRotation) {
    Quaternion q = Quaternion::Euler(90, 40, 20);
    // At x = 90 the y and z turns share one axis, so many pairs describe the same rotation. The
    // angles themselves need not come back, only the rotation they produce.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q));
}

TEST_F(TransformTest, EulerAnglesThroughAParent) {
    item->SetParent(parent, false);
    item->SetEulerAngles({0, 30, 0});
    EXPECT_TRUE(Near(item->eulerAngles(), {0, 30, 0}, 1e-2f));
    // The world yaw of 30 less the parent's 90 is -60, reported as 300.
    EXPECT_TRUE(Near(item->localEulerAngles(), {0, 300, 0}, 1e-2f));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    struct Case { Vector3 from, target; };
    // The targets lie ahead, behind, to the side and on a slope. None is straight above or below,
    // where the direction would leave the heading open.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 5}}, Case{{1, 1, 1}, {4, 5, 1}}, Case{{0, 0, 0}, {-3, 0, 0}},
                   Case{{2, 0, 0}, {2, 0, -7}}, Case{{0, 0, 0}, {1, 1, 1}}}) {
        // The item is still a root here, so its local position is also its world position.
        item->localPosition = c.from;
        item->LookAt(c.target);
        EXPECT_TRUE(Near(item->forward(), (c.target - c.from).Normalized()));
        // Upright: the right axis stays level.
        EXPECT_NEAR((item->rotation() * Vector3{1, 0, 0}).y, 0, kEps);
    }
    // Under a parent, in world space.
    item->SetParent(parent, false);
    // The last case left the local position at zero, so the item now sits at the parent's origin
    // (10, 0, 0) and must face (-1, 0, 0).
    item->LookAt(Vector3{0, 0, 0});
    EXPECT_TRUE(Near(item->forward(), (Vector3{0, 0, 0} - item->position()).Normalized()));
}

}  // namespace
