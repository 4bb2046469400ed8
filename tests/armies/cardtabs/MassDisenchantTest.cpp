// The mass-disenchant tab: feeders in slots, the slider, the dust preview, the bulk request, and
// the player's stash that none of the previews may touch.
#include <gtest/gtest.h>

#include "tests/armies/cardtabs/CardTabsFixture.h"
#include "widgets/UI_ResourceIcon.h"

namespace card_tabs_test {
namespace {

// Follows cards from the stash list into the tab's slots and on to the disenchant request. A press
// on a stash icon makes it a feeder, the slider and the plus button set how many of it to give,
// and the dust preview sums what all feeders yield. The helpers read those parts back as plain
// lists, and PlayerAmount reads the player's own stash, which must stay as it was while the tab
// only previews. The scene is entered after the stash is filled, since the tab lists what it finds
// there.
class MassDisenchantTest : public CardTabsTest {
public:
    MassDisenchant* tab = nullptr;
    BarracksScene* scene = nullptr;
    void SetUp() override {
        CardTabsTest::SetUp();
        scene = Enter();
        ASSERT_TRUE(scene);
        tab = Open<MassDisenchant>(scene->disenchantTab);
        ASSERT_TRUE(tab);
    }
    // Searches the whole tab, so the icon is found whether it lies in the list or in a slot. Icons
    // waiting to be destroyed are passed over, because they can still be among the children for
    // the rest of the frame.
    RewardIconUI* Icon(int typeId) {
        for (auto* icon : tab->GetComponentsInChildren<RewardIconUI>())
            if (icon->resource && icon->resource->cardType && icon->resource->cardType->CardTypeId == typeId &&
                !icon->gameObject()->IsDestroyRequested())
                return icon;
        return nullptr;
    }
    std::vector<int> StashList() {
        std::vector<int> types;
        for (auto* icon : Listed<RewardIconUI>(tab->CardsScrollView.Get())) types.push_back(icon->resource->cardType->CardTypeId);
        return types;
    }
    // The amount is the number to be given, not the number owned: a fresh feeder of a type owned
    // three times reads 1.
    std::vector<std::pair<int, int>> Feeders() {
        std::vector<std::pair<int, int>> out;
        for (auto& f : tab->cardsFeeders) out.emplace_back(f->resource->cardType->CardTypeId, f->amountStat->EffectiveValue());
        return out;
    }
    // (dust type, amount shown) of each preview icon.
    std::vector<std::pair<std::string, int>> Dust() {
        std::vector<std::pair<std::string, int>> out;
        for (auto* icon : Listed<UI_ResourceIcon>(tab->rewardsScrollView.Get()))
            out.emplace_back(icon->resource->type, icon->resource->Amount());
        return out;
    }
    void Press(RewardIconUI* icon) {
        ASSERT_TRUE(icon);
        ASSERT_TRUE(ui.Click(icon->gameObject())) << ui.WhyNotClickable(icon->gameObject());
        app.Step();  // the list lays itself out again, as the player sees it next
    }
    // Effective value and maximum of the player's own stash amount.
    std::pair<int, int> PlayerAmount(int typeId) {
        auto amount = PlayerStash(typeId)->AmountStat();
        return {amount->EffectiveValue(), amount->MaxValue()};
    }
};

TEST_F(MassDisenchantTest, ListsTheStashLowestRarityFirstAndBadgesItsKinds) {
    // The fixture gives kOther rarity 3 and the pet rarity 6, so kOther leads and the pet ends the
    // list, although kHero was stashed first.
    EXPECT_EQ(StashList(), (std::vector<int>{kOther, kHero, kPet}));
    EXPECT_EQ(scene->disenchantTab->bowerWithCounter->value, 3) << "card types, not cards (6)";
    EXPECT_FALSE(tab->slider->gameObject()->activeSelf());
    EXPECT_TRUE(tab->slots[0]->isActive);
}

TEST_F(MassDisenchantTest, AFeederGivesOneAndTheSliderRangesOverTheNumberOwned) {
    Press(Icon(kHero));
    EXPECT_EQ(Feeders(), (std::vector<std::pair<int, int>>{{kHero, 1}}));
    // The feeder's icon moves into the slot itself, and the next slot becomes the active one.
    EXPECT_EQ(Icon(kHero)->transform()->parent(), tab->slots[0]->transform());
    EXPECT_TRUE(tab->slots[1]->isActive);
    EXPECT_TRUE(tab->slider->gameObject()->activeSelf());
    // The range starts at 0 and not at 1, because 0 is how the slider sends a feeder back; it ends
    // at the three cards owned.
    EXPECT_EQ(tab->slider->minValue(), 0);
    EXPECT_EQ(tab->slider->maxValue(), 3);
    EXPECT_EQ(tab->sliderEnd->text, "3");
    EXPECT_EQ(tab->sliderCurrent->text, "1");
    EXPECT_EQ(Dust(), (std::vector<std::pair<std::string, int>>{{"Dust common", 15}}));

    // One more card doubles the preview: 2 cards at 15 dust each give 30.
    ASSERT_TRUE(ui.Click(tab->plusButton->gameObject()));
    EXPECT_EQ(Feeders(), (std::vector<std::pair<int, int>>{{kHero, 2}}));
    EXPECT_EQ(Dust(), (std::vector<std::pair<std::string, int>>{{"Dust common", 30}}));
    EXPECT_EQ(PlayerAmount(kHero), std::make_pair(3, 2147483647)) << "the preview stays on the tab";
}

TEST_F(MassDisenchantTest, FeedersOfTheSameDustShowOneSummedIcon) {
    Press(Icon(kHero));
    Press(Icon(kOther));
    Press(Icon(kPet));
    // kHero gives 15 and kOther 10 of the same dust, so they share one icon with 25, while the
    // pet's dust keeps its own icon with 20.
    EXPECT_EQ(Dust(), (std::vector<std::pair<std::string, int>>{{"Dust common", 25}, {"Dust pet", 20}}));
    EXPECT_EQ(Icon(kOther)->transform()->parent(), tab->slots[1]->transform());
    EXPECT_TRUE(Icon(kPet)->isSelected) << "the newest feeder is selected";
    EXPECT_FALSE(Icon(kOther)->isSelected);
    EXPECT_FALSE(Icon(kHero)->isSelected);
}

TEST_F(MassDisenchantTest, ASliderAtZeroOrADragOntoTheListSendsTheFeederBackFirst) {
    // Both ways of returning a feeder run on the same tab, so the second pass also shows that the
    // first left it ready for use.
    for (bool byDrag : {false, true}) {
        SCOPED_TRACE(byDrag ? "dragged" : "slider at 0");
        Press(Icon(kPet));
        if (byDrag) {
            ASSERT_TRUE(ui.DragAndDrop(Icon(kPet)->gameObject(), tab->CardsScrollView.Get()));
        } else {
            tab->slider->SetValue(0);
        }
        app.Step();
        EXPECT_TRUE(Feeders().empty());
        // The returned pet stands in front, although by rarity it would come last.
        EXPECT_EQ(StashList(), (std::vector<int>{kPet, kOther, kHero}));
        EXPECT_EQ(Icon(kPet)->sideText->text, "1") << "it shows the number owned again";
        EXPECT_FALSE(tab->slider->gameObject()->activeSelf());
        EXPECT_TRUE(Dust().empty());
        EXPECT_TRUE(tab->slots[0]->isActive);
    }
}

TEST_F(MassDisenchantTest, APressWhileEverySlotIsTakenAddsNothing) {
    // Cutting the slots down to one lets a single feeder fill them all, so the second press finds
    // no free slot and kOther stays in the list.
    tab->slots.resize(1);
    Press(Icon(kHero));
    Press(Icon(kOther));
    EXPECT_EQ(Feeders(), (std::vector<std::pair<int, int>>{{kHero, 1}}));
    EXPECT_EQ(StashList(), (std::vector<int>{kOther, kPet}));
}

TEST_F(MassDisenchantTest, DisenchantSendsEveryFeederAndListsTheStashAsTheServerHasIt) {
    server.On(kDisenchant, TestResponse::Json(R"({"Success":"true"})"));
    // The reloaded stash names only type 7, with one card. Taking the feeders off locally would
    // also leave one kOther and the pet, so a list of kHero alone shows that the server's answer
    // is what counts.
    server.On(armies_test::kGetPlayer, TestResponse::Json(
                                           R"({"Success":"true","Player":{"Stash":[{"TypeID":7,"Amount":{"type":"Amount",
        "baseValue":1,"minValue":0,"maxValue":2147483647}}]}})"));
    Press(Icon(kHero));
    ASSERT_TRUE(ui.Click(tab->plusButton->gameObject()));
    Press(Icon(kOther));
    ASSERT_TRUE(ui.Click(tab->disenchantButton->gameObject()));
    // The player is fetched again only after the disenchant is accepted, so there are two requests
    // in a row to wait for.
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(StepUntilIdle());
    app.Step();

    auto sent = Sent(kDisenchant);
    ASSERT_EQ(sent.size(), 1u);
    // The entries keep the order of the feeders, each with its chosen count: two of the first type
    // and one of the second.
    EXPECT_EQ(boost::json::serialize(sent[0].at("stashCards")), R"([{"type":7,"count":2},{"type":10,"count":1}])");
    EXPECT_EQ(sent[0].at("cardID").as_int64(), 0);
    EXPECT_TRUE(Feeders().empty());
    EXPECT_EQ(StashList(), std::vector<int>{kHero});
    EXPECT_EQ(Icon(kHero)->sideText->text, "1");
    EXPECT_EQ(scene->disenchantTab->bowerWithCounter->value, 1);
}

TEST_F(MassDisenchantTest, ARefusedDisenchantLeavesFeedersCountsAndStashAsTheyWere) {
    server.On(kDisenchant, TestResponse::Json(R"({"Success":"false"})"));
    Press(Icon(kHero));
    ASSERT_TRUE(ui.Click(tab->plusButton->gameObject()));
    ASSERT_TRUE(ui.Click(tab->disenchantButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Advance(1);
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
    EXPECT_EQ(Feeders(), (std::vector<std::pair<int, int>>{{kHero, 2}}));
    EXPECT_EQ(Dust(), (std::vector<std::pair<std::string, int>>{{"Dust common", 30}}));
    EXPECT_EQ(PlayerAmount(kHero), std::make_pair(3, 2147483647));
    // A refusal does not reload the player, so the feeders stay for another try and the stash
    // keeps its 3 cards.
    EXPECT_TRUE(Sent(armies_test::kGetPlayer).empty());
}

TEST_F(MassDisenchantTest, LeavingTheTabDropsTheFeedersAndThePlayersStashNeverShowedThem) {
    Press(Icon(kHero));
    ASSERT_TRUE(ui.Click(tab->plusButton->gameObject()));
    ASSERT_TRUE(ui.Click(scene->reserveTab->gameObject()));
    app.Step();
    EXPECT_EQ(PlayerAmount(kHero), std::make_pair(3, 2147483647));
    // The tab is looked up again after reopening, and the pointer from before is no longer used.
    tab = Open<MassDisenchant>(scene->disenchantTab);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(Feeders().empty());
    // The icon is back to the 3 owned; the 2 cards that were set as feeders have left no trace.
    EXPECT_EQ(Icon(kHero)->sideText->text, "3");
}

TEST_F(MassDisenchantTest, WithNoFeederTheRequestCarriesAnEmptyList) {
    server.On(kDisenchant, TestResponse::Json(R"({"Success":"false"})"));
    // The handler is called directly, so this checks the request alone and not whether the button
    // can be pressed without feeders.
    tab->OnDisenchantClick();
    ASSERT_TRUE(StepUntilIdle());
    auto sent = Sent(kDisenchant);
    ASSERT_EQ(sent.size(), 1u);
    // The key has to be there and hold an array; at() throws if it is missing.
    EXPECT_TRUE(sent[0].at("stashCards").is_array() && sent[0].at("stashCards").as_array().empty());
}

}  // namespace
}  // namespace card_tabs_test
