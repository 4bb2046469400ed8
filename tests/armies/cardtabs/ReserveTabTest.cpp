// The reserve tab's list of hero cards, built one per frame from the card view pool, and the
// stash panel's move of a stash card into the reserve.
#include <gtest/gtest.h>

#include "cards/CardFull_UI.h"
#include "tests/armies/cardtabs/CardTabsFixture.h"
#include "widgets/PoolElement.h"
#include "widgets/PopupUseItem.h"

namespace card_tabs_test {
namespace {

// Checks the reserve list as it builds frame by frame, and the stash panel that moves cards into
// it. ReserveTabTest enters the barracks and opens the reserve tab; StashPanelTest builds on that
// and works the panel found in the same scene. A load shows its first card at once and one more
// each frame, and calls back when done, so the tests step the app to catch it midway or at its
// end. Ids turns card views into card ids, with -1 for a view that has no card, so that lists can
// be compared in order.
std::vector<int> Ids(const std::vector<CardFull_UI*>& views) {
    std::vector<int> ids;
    for (auto* view : views) ids.push_back(view->card() ? view->card()->Id() : -1);
    return ids;
}

class ReserveTabTest : public CardTabsTest {
public:
    ReserveUI* reserve = nullptr;
    void SetUp() override {
        CardTabsTest::SetUp();
        scene = Enter();
        ASSERT_TRUE(scene);
        reserve = Open<ReserveUI>(scene->reserveTab);
        ASSERT_TRUE(reserve);
    }
    // Views being destroyed or inactive are left out, so this is what the player sees, in order.
    std::vector<int> Shown() { return Ids(Listed<CardFull_UI>(reserve->CardsScrollView.Get())); }
    BarracksScene* scene = nullptr;
};

TEST_F(ReserveTabTest, ListsTheHeroCardsUnderOneHeroesTabFromThePool) {
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3})) << "the pet gets no tab";
    EXPECT_FALSE(reserve->noCardsText->activeSelf());
    ASSERT_EQ(reserve->tabs->TabsList.size(), 1u);
    for (auto* view : Listed<CardFull_UI>(reserve->CardsScrollView.Get()))
        EXPECT_TRUE(view->GetComponent<Pool::PoolElement>()) << "views come from the pool";

    // Index 1 is the second card shown, so the popup must open with id 2.
    ASSERT_TRUE(ui.Click(Listed<CardFull_UI>(reserve->CardsScrollView.Get())[1]->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopUpCardInfo") != nullptr; }));
    auto* info = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopUpCardInfo"));
    ASSERT_TRUE(info && info->_card);
    EXPECT_EQ(info->_card->Id(), 2);
}

TEST_F(ReserveTabTest, BuildsOneCardPerFrameAndANewLoadStopsTheUnfinishedOne) {
    std::vector<bool> first, second;
    // The load takes the whole reserve of four cards, pet included, so after one frame it is still
    // only half done.
    reserve->LoadReservCards(ThePlayer().cardsInReserv, [&first](bool ok) { first.push_back(ok); });
    EXPECT_EQ(Shown().size(), 1u) << "the first card is built at once";
    app.Step();
    EXPECT_EQ(Shown().size(), 2u);
    // The new load holds just the third card. Had the first one kept running, its cards would turn
    // up beside id 3 during the ten frames below.
    reserve->LoadReservCards({ThePlayer().cardsInReserv[2]}, [&second](bool ok) { second.push_back(ok); });
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_EQ(Shown(), std::vector<int>{3});
    EXPECT_TRUE(first.empty()) << "the stopped load never follows up";
    EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(ReserveTabTest, AnEmptyListShowsItsTextAndFollowsUpAFrameLater) {
    std::vector<bool> done;
    // The text shows during the call itself, but the callback waits for a later frame even though
    // there is nothing to build.
    reserve->LoadReservCards({}, [&done](bool ok) { done.push_back(ok); });
    EXPECT_TRUE(reserve->noCardsText->activeSelf());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(done.empty());
    app.Step();
    app.Step();
    EXPECT_EQ(done, std::vector<bool>{true});
}

TEST_F(ReserveTabTest, LeavingTheTabStopsTheListAndParksItsViews) {
    auto* pool = reserve->cardsPool.Get();
    ASSERT_TRUE(pool);
    // A fresh load leaves the list half built: one card at once and one after the step, with two
    // still to come when the tab is left.
    reserve->LoadReservCards(ThePlayer().cardsInReserv, {});
    app.Step();
    ASSERT_TRUE(ui.Click(scene->shardsTab->gameObject()));
    // Counted right after leaving and compared ten frames later, so a view made or destroyed in
    // between would change the number.
    const int made = pool->ElementsCount();
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_EQ(reserve->CardsScrollView->childCount(), 0u) << "no card is added after the tab is left";
    EXPECT_EQ(pool->ElementsCount(), made) << "the views are parked, not destroyed or made anew";
    EXPECT_TRUE(reserve->tabs->TabsList.empty());
}

TEST_F(ReserveTabTest, AfterADisenchantTheWholeReserveIsShownPetsIncluded) {
    // This reload passes the reserve on without the hero filter of the tab, so pet card 4 follows
    // the three hero cards.
    PopupFullCardInfo::ReloadReserveAndArmy();
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
}

// --- stash panel ----------------------------------------------------------------------------

class StashPanelTest : public ReserveTabTest {
public:
    StashManager* stash = nullptr;
    void SetUp() override {
        // The reserve tab has to be open first, since the panel is looked up in the scene
        // afterwards.
        ReserveTabTest::SetUp();
        stash = engine::FindObjectOfType<StashManager>();
        ASSERT_TRUE(stash);
    }
    RewardIconUI* IconOf(int typeId) {
        for (auto* icon : Listed<RewardIconUI>(stash->ContentPanel.Get()))
            if (icon->resource && icon->resource->cardType && icon->resource->cardType->CardTypeId == typeId) return icon;
        return nullptr;
    }
    // Chooses the stash card, asks to move it and confirms.
    void Move(int typeId) {
        // The move applies to the chosen card, so the icon is clicked before the button.
        ASSERT_TRUE(ui.Click(IconOf(typeId)->gameObject()));
        ASSERT_TRUE(ui.Click(stash->ButtonToReserve.Get()->gameObject()));
        ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupUseItem") != nullptr; }));
        app.Step();
        auto* confirm = dynamic_cast<PopupUseItem*>(OpenPopup("PopupUseItem"));
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->buttonText->text, "Move It");
        ASSERT_TRUE(ui.Click(confirm->UseButton.Get()->gameObject()));
        // An accepted move is followed by a fetch of the player, hence two waits; after a refusal
        // nothing more is sent and the second wait passes as well.
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(1);
    }
    std::vector<int> ReserveIds() {
        std::vector<int> ids;
        for (const auto& card : ThePlayer().cardsInReserv) ids.push_back(card->Id());
        return ids;
    }
};

TEST_F(StashPanelTest, AMovedCardComesFirstInTheReserveAndTheIconCountsOneLess) {
    // The answer names card 3, which the reserve already holds, so it has to move to the front
    // without appearing twice: 3, 1, 2, 4.
    server.On(kMove, TestResponse::Json(R"({"Success":"true","MovedCards":[3]})"));
    // This answer carries no player data, so the new order and count come from the move itself.
    server.On(armies_test::kGetPlayer, TestResponse::Json(R"({"Success":"true"})"));
    // Looked up before the move and read after it, so the panel must keep this icon and change its
    // number from 3 to 2.
    RewardIconUI* icon = IconOf(kHero);
    Move(kHero);
    auto sent = Sent(kMove);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("cardTypeID").as_int64(), kHero);
    EXPECT_EQ(sent[0].at("count").as_int64(), 1);
    EXPECT_EQ(sent[0].at("$type").as_string(), "Kestrune.MoveToReservRequest");
    EXPECT_EQ(ReserveIds(), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(icon->sideText->text, "2");
    EXPECT_EQ(OpenPopup("PopupUseItem"), nullptr) << "the confirmation closes";
}

TEST_F(StashPanelTest, ARefusedMoveChangesNothingAndSaysSo) {
    server.On(kMove, TestResponse::Json(R"({"Success":"false"})"));
    Move(kHero);
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
    EXPECT_EQ(ReserveIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(IconOf(kHero)->sideText->text, "3");
    // No fetch follows a refusal, and both the reserve order and the count of 3 are as before.
    EXPECT_TRUE(Sent(armies_test::kGetPlayer).empty());
}

TEST_F(StashPanelTest, AnIconDroppedBackLeavesThePlayersStashAlone) {
    // The event is raised directly, without a drag, to test only the panel's reaction. Three stash
    // entries and three icons afterwards mean that nothing was lost or listed twice.
    IconOf(kOther)->DropedBack.Invoke();
    app.Step();
    EXPECT_EQ(ThePlayer().cardsInStash.size(), 3u);
    EXPECT_EQ(Listed<RewardIconUI>(stash->ContentPanel.Get()).size(), 3u) << "the panel lists the stash again";
}

TEST_F(StashPanelTest, TheChosenCardShowsLargeAndSellDoesNothing) {
    ASSERT_TRUE(ui.Click(IconOf(kOther)->gameObject()));
    // The large view is a full card made for the chosen type, and there must be just one of it.
    auto views = Listed<CardFull_UI>(stash->CardPosition.Get());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->card()->CardTypeId(), kOther);
    EXPECT_TRUE(IconOf(kOther)->isSelected);
    ASSERT_TRUE(ui.Click(stash->SellButton.Get()->gameObject()));
    // A few frames give a request or a popup time to appear before their absence is checked.
    for (int i = 0; i < 5; ++i) app.Step();
    EXPECT_TRUE(Sent(kMove).empty());
    EXPECT_EQ(OpenPopup("PopupUseItem"), nullptr);
}

}  // namespace
}  // namespace card_tabs_test
