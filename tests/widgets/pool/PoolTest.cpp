// The object pool: reuse by template and asset name, pre-warm, give-back of a container, the
// destroyed pool, and what a returned copy looks like.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"
#include "widgets/Pool.h"

namespace {

// A view that remembers what it shows until it is given back.
class RowView : public engine::Behaviour, public Pool::IPooledView {
public:
    std::string shown;
    void OnBackToPool() override { shown.clear(); }
};

// Both templates build the same kind of row, so a test can vary the template and the asset name
// independently. Copies taken through Take hang under list, outside the pool's own object.
class PoolTest : public engine::testing::GameTest<> {
protected:
    static void SetUpTestSuite() {
        engine::Resources::Register("Tests/PoolRow", [] {
            auto* root = Kestrune::UiBuild::Child(nullptr, "PoolRow", {0, 0}, {100, 100});
            root->AddComponent<RowView>();
            return root;
        });
        engine::Resources::Register("Tests/OtherRow", [] {
            auto* root = Kestrune::UiBuild::Child(nullptr, "OtherRow", {0, 0}, {100, 100});
            root->AddComponent<RowView>();
            return root;
        });
    }
    void SetUp() override { list = Kestrune::UiBuild::Child(nullptr, "List", {0, 0}, {500, 500}); }

    static engine::Template Row() { return engine::Resources::Load("Tests/PoolRow"); }
    // Parents the copy to list as a screen would, keeping its local placement. A null result from
    // Create is passed on for the test to check.
    RowView* Take(const std::string& asset, engine::Template tpl = Row()) {
        RowView* row = Pool::Pool::Create<RowView>(tpl, asset);
        if (row) row->transform()->SetParent(list->transform(), false);
        return row;
    }
    // Counts the copies of one template's pool, whether in use or free. Asking also creates the
    // pool if there is none.
    static int Count(engine::Template tpl = Row()) { return Pool::Pool::FindOrCreatePool(tpl)->ElementsCount(); }

    engine::GameObject* list = nullptr;
};

// The first copy is still in use when the second is asked for, so the same template and name must
// yield a new object.
TEST_F(PoolTest, TwoTakesWithoutAGiveBackMakeTwoCopies) {
    RowView* a = Take("card_1");
    RowView* b = Take("card_1");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Count(), 2);
}

// A free copy is handed out again only if both keys match. The copy of card_1 is free throughout
// the two requests that differ in one key each, so neither may return it.
TEST_F(PoolTest, ReuseFollowsTemplateAndAssetName) {
    RowView* a = Take("card_1");
    Pool::Pool::Destruct(a->gameObject());

    RowView* other = Take("card_2");
    EXPECT_NE(other, a) << "a copy made for another art name is never reused";
    // Same asset name but another template, which has its own pool and so does not add to Count().
    RowView* otherTemplate = Take("card_1", engine::Resources::Load("Tests/OtherRow"));
    EXPECT_NE(otherTemplate, a);
    RowView* again = Take("card_1");
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(again->GetComponent<Pool::PoolElement>()->InUse());
    // One copy for card_1, used twice, and one for card_2.
    EXPECT_EQ(Count(), 2);
}

// Pre-warming makes the copy ahead of time without marking it in use. The count stays at 1 after
// the take, which shows that the warm copy was handed out and no second one was made.
TEST_F(PoolTest, APreWarmedCopyStaysHiddenAndFreeUntilTaken) {
    RowView* warm = Pool::Pool::PreWarm<RowView>(Row(), "card_1");
    ASSERT_NE(warm, nullptr);
    EXPECT_FALSE(warm->gameObject()->activeSelf());
    EXPECT_FALSE(warm->GetComponent<Pool::PoolElement>()->InUse());
    EXPECT_EQ(Count(), 1);

    EXPECT_EQ(Take("card_1"), warm);
    EXPECT_TRUE(warm->gameObject()->activeSelf());
    EXPECT_EQ(Count(), 1);
}

TEST_F(PoolTest, AReturnedCopyIsHiddenRescaledResetAndParkedInThePool) {
    RowView* row = Take("card_1");
    row->shown = "Ragna";
    // Stands for a scale left over from an animation or layout; the next user must get the copy at
    // scale 1.
    row->transform()->localScale = {2, 2, 2};
    Pool::Pool::Destruct(row->gameObject());

    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->transform()->localScale.x, 1);
    EXPECT_EQ(row->shown, "") << "a reused view must not show its last card";
    // The copy leaves list for the pool's object, so it no longer counts among the children of the
    // screen that used it.
    EXPECT_EQ(row->transform()->parent(), Pool::Pool::FindOrCreatePool(Row())->transform());
    EXPECT_FALSE(row->GetComponent<Pool::PoolElement>()->InUse());
}

TEST_F(PoolTest, DestructOnAnObjectNotMadeByAPoolDestroysIt) {
    auto* plain = Kestrune::UiBuild::Child(list, "Plain", {0, 0}, {10, 10});
    Pool::Pool::Destruct(plain);
    EXPECT_TRUE(plain->IsDestroyRequested());
}

// An inactive child is skipped altogether: it stays in use and stays under list. Code that hides a
// row before clearing its container must therefore give that row back itself.
TEST_F(PoolTest, ClearTransformGivesBackActiveCopiesAndLeavesInactiveOnes) {
    RowView* shown = Take("card_1");
    RowView* hidden = Take("card_2");
    hidden->gameObject()->SetActive(false);

    Pool::Pool::ClearTransform(list);

    EXPECT_FALSE(shown->GetComponent<Pool::PoolElement>()->InUse());
    EXPECT_TRUE(hidden->GetComponent<Pool::PoolElement>()->InUse());
    EXPECT_EQ(hidden->transform()->parent(), list->transform());
}

// One call covers copies of different asset names, since they share their template's pool. The
// count stays at 2 because returned copies are kept, not destroyed.
TEST_F(PoolTest, GetAllBackReturnsEveryCopyInUse) {
    RowView* a = Take("card_1");
    RowView* b = Take("card_2");
    Pool::Pool::FindOrCreatePool(Row())->GetAllBack();
    EXPECT_FALSE(a->GetComponent<Pool::PoolElement>()->InUse());
    EXPECT_FALSE(b->GetComponent<Pool::PoolElement>()->InUse());
    EXPECT_EQ(Count(), 2);
}

// The row hangs under list and not under the pool, so it outlives the pool. With no pool to go
// back to, returning it destroys it.
TEST_F(PoolTest, AfterDestroyPoolACopyInUseIsDestroyedOnReturnAndANewPoolIsMade) {
    RowView* row = Take("card_1");
    Pool::Pool::DestroyPool(Row());
    // Lets the requested destruction of the pool finish before the row is returned.
    app.Step();

    Pool::Pool::Destruct(row->gameObject());
    EXPECT_TRUE(row->gameObject()->IsDestroyRequested());
    app.Step();
    Pool::PoolInstance* fresh = Pool::Pool::FindOrCreatePool(Row());
    // Zero shows that the new pool took over nothing from the old one.
    EXPECT_EQ(fresh->ElementsCount(), 0);
}

}  // namespace
