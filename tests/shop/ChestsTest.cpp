// The treasure slots with their countdown and claim price, the box information and the opening
// of boxes from the inventory.
#include <string>

#include "model/player/Player.h"
#include "shop/PopupOpenBox.h"
#include "shop/chests/PopupTreasureInfo.h"
#include "shop/chests/PopupTreasures.h"
#include "tests/shop/EconomyFixture.h"
#include "widgets/UI_ResourceIcon.h"

namespace economy_test {
namespace {

using ::Orvenna_Main::Scripts::GUI::TreasureSlotContainer;

// Runs the treasure slots popup, the box information popup and the inventory's box opening popup
// against canned answers. Where a test needs player state, it sets resources and slots with
// SetPlayer before opening the popup, which draws from them. A Slot record gives the number, the
// box, the seconds left and the price. Presses and OpenChest calls then send a request, Settle
// lets the answer arrive, and the test checks what was sent and whether the popup redrew, stayed
// or closed.
TEST(OpenTimeTextTest, DaysAndHoursElseHoursAndMinutesElseMinutesAndSeconds) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {86400 + 3600 + 1, "1D : 1H"}, {3600 + 100, "1H : 1M"}, {125, "2M : 5"}, {59, "0M : 59"}, {3600, "1H : 0M"}};
    // The two largest fitting units are shown and the rest is dropped: 3700 seconds give 1H : 1M
    // and lose 40 seconds. Seconds carry no letter and no leading zero, as in "2M : 5" for 125,
    // and exactly 3600 already takes the hour form.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PopupTreasureInfo::OpenTimeText(seconds), text) << seconds;
}

// The helpers look the popup up again on each call, so they stay right after a test closes and
// reopens it. at() throws for a slot number the popup does not have.
class ChestsTest : public EconomyTest {
protected:
    std::string ClaimText(int slot) {
        auto* widget = Popup()->numberedSlots.at(slot).Get();
        return widget->claimButton->CurrentPriceText();
    }
    // Counts an object as hidden when one of its parents is hidden, unlike the activeSelf checks
    // on the claim buttons.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    PopupTreasures* Popup() { return Find<PopupTreasures>(); }
    TreasureSlotContainer& Widget(int slot) { return *Popup()->numberedSlots.at(slot).Get(); }
};

TEST_F(ChestsTest, SlotsShowBoxesCountdownsPricesAndLocks) {
    SetPlayer(Join({Resource("Wooden chest", 2)}),
              Join({Slot(1, "Wooden chest", 900, 12), Slot(2, "", 0, 0), Slot(3, "Wooden chest", 0, 0)}));
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    // A box counting down: its price, no shine; an empty open slot: active, no claim button.
    EXPECT_EQ(ClaimText(1), "12");
    EXPECT_FALSE(Shown(Widget(1).Shine));
    EXPECT_TRUE(Widget(2).isActive);
    EXPECT_FALSE(Widget(2).claimButton->gameObject()->activeSelf());
    // Ready at no cost: free at once.
    EXPECT_EQ(ClaimText(3), "Free");
    EXPECT_TRUE(Shown(Widget(3).Shine));
    // Slots 4 to 6 are not the player's: locked.
    EXPECT_TRUE(Shown(Widget(4).lockImage));
    EXPECT_FALSE(Widget(4).isActive);
    // The player's boxes are listed with their amount.
    auto icons = Popup()->resourcesContent->GetComponentsInChildren<UI_ResourceIcon>();
    // The two chests make one icon, since the list has an entry for each type and not for each
    // piece.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->resource->type, "Wooden chest");
}

TEST_F(ChestsTest, AReadyChestWithAPriceLeftStaysFreeAndACountdownReachingZeroTurnsFree) {
    // The server still names a price for a box whose time is up: the free look wins.
    SetPlayer("[]", Join({Slot(1, "Wooden chest", 0, 12), Slot(2, "Wooden chest", 30, 3)}));
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    EXPECT_EQ(ClaimText(1), "Free");
    EXPECT_EQ(ClaimText(2), "3");
    // The registered timer ticks while the popup is open.
    app.Advance(31);
    app.Step();
    EXPECT_EQ(ClaimText(2), "Free");
    EXPECT_TRUE(Shown(Widget(2).Shine));
}

TEST_F(ChestsTest, ARefreshedSlotKeepsTheViewOnTheRunningTimer) {
    SetPlayer("[]", Join({Slot(1, "Wooden chest", 100, 5)}));
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    // A refresh replaces the slot's timer under the same id; the drawn slot follows the new one.
    SetPlayer("[]", Join({Slot(1, "Wooden chest", 1, 5)}));
    // Two seconds end the new one-second timer but would leave the old one at 98, so "Free" can
    // only come from following the replacement.
    app.Advance(2);
    app.Step();
    EXPECT_EQ(ClaimText(1), "Free");
}

TEST_F(ChestsTest, VipTextsComeFromTheLevelOpeningTheSlotElseTheLastAndNoneWithoutLevels) {
    Config().OnVips(Read<std::vector<Kestrune::VipLevelStatic>>(
        R"([{"ID":503,"Number":3,"OpenSlot":5},{"ID":505,"Number":5,"OpenSlot":6}])"));
    SetPlayer("[]", Join({Slot(1, "", 0, 0)}));
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    // Slot 5 is opened by the level whose OpenSlot is 5, and the text shows that level's ID, 503,
    // not its Number 3. No level opens slot 1, so it falls back to the last one, 505.
    EXPECT_EQ(Widget(5).vipNeededText->text, "VIP - 503");
    EXPECT_EQ(Widget(1).vipNeededText->text, "VIP - 505");
    // The popup is closed and settled first, so that the next opening builds a new one from the
    // emptied VIP list.
    Popup()->Close();
    Settle();

    Config().OnVips({});
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    EXPECT_FALSE(Widget(5).vipNeededText->gameObject()->activeInHierarchy());
}

TEST_F(ChestsTest, TheClaimButtonOpensItsSlotAndAFailedOpeningRedrawsTheSameSlots) {
    SetPlayer("[]", Join({Slot(1, "", 0, 0), Slot(2, "Wooden chest", 0, 0)}));
    ASSERT_NE(OpenOne<PopupTreasures>("PopupTreasures"), nullptr);
    Answer("api/SlotOpen", R"({"Success":"false","Error":"No."})");
    Widget(2).claimButton->onClickEvent.Invoke();
    Settle();
    EXPECT_EQ(Sent("api/SlotOpen").at("slot").as_int64(), 2);
    ASSERT_NE(Find<PopupTreasures>(), nullptr);
    // The refusal changed nothing: the box is still in slot 2 and still ready.
    EXPECT_EQ(ClaimText(2), "Free");
    // Opened: the server's state comes back with the slot empty.
    Answer("api/SlotOpen", R"({"Success":"true","Player":{"Slots":)" + Join({Slot(1, "", 0, 0), Slot(2, "", 0, 0)}) +
                               "}}");
    Widget(2).claimButton->onClickEvent.Invoke();
    Settle();
    // The answer's player block empties slot 2 but keeps it the player's, so it is drawn as open
    // without a claim button.
    EXPECT_TRUE(Widget(2).isActive);
    EXPECT_FALSE(Widget(2).claimButton->gameObject()->activeSelf());
}

class TreasureInfoTest : public EconomyTest {
protected:
    // Returns null when the popup does not open, because ASSERT macros cannot be used in a
    // function that returns a value; the callers assert instead. A box the player does not hold is
    // shown from a resource made on the spot with an amount of 1.
    PopupTreasureInfo* Open(const std::string& box) {
        auto* info = OpenOne<PopupTreasureInfo>("PopupTreasureInfo");
        if (!info) return nullptr;
        auto* held = Kestrune::Player::Instance().namedResources.Find(box);
        info->PopulateWithInfo(held ? *held : std::make_shared<Kestrune::ResourceRuntime>(box, 1, 0, 10, true));
        return info;
    }
};

TEST_F(TreasureInfoTest, ABoxThatTakesTimeGoesToTheFirstFreeOpenSlotAndClosesOnlyWhenAccepted) {
    SetPlayer(Join({Resource("Wooden chest", 1)}), Join({Slot(1, "Wooden chest", 50, 1), Slot(2, "", 0, 0)}));
    auto* info = Open("Wooden chest");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->timeToOpenText->text, "1H : 0M");
    Answer("api/SlotUse", R"({"Success":"false","Error":"No."})");
    info->OpenChest();
    Settle();
    // Slot 1 is taken, so the first free one is 2. The refused request leaves the popup open for
    // the second try, and the accepted one closes it.
    EXPECT_EQ(Sent("api/SlotUse").at("slot").as_int64(), 2);
    EXPECT_EQ(Sent("api/SlotUse").at("resource").as_string(), "Wooden chest");
    ASSERT_NE(Find<PopupTreasureInfo>(), nullptr);
    Answer("api/SlotUse", R"({"Success":"true"})");
    info->OpenChest();
    Settle();
    EXPECT_EQ(Find<PopupTreasureInfo>(), nullptr);
}

TEST_F(TreasureInfoTest, WithEveryOpenSlotFullTheBoxGoesToSlotZero) {
    SetPlayer(Join({Resource("Wooden chest", 1)}), Join({Slot(1, "Wooden chest", 50, 1)}));
    auto* info = Open("Wooden chest");
    ASSERT_NE(info, nullptr);
    info->OpenChest();
    Settle();
    // The player's only slot is full. The request still goes out, with 0, which is none of the
    // player's slot numbers.
    EXPECT_EQ(Sent("api/SlotUse").at("slot").as_int64(), 0);
}

TEST_F(TreasureInfoTest, ABoxWithoutOpeningTimeOpensNowThroughUseItem) {
    SetPlayer(Join({Resource("Gift box", 1)}), Join({Slot(1, "", 0, 0)}));
    auto* info = Open("Gift box");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->timeToOpenText->text, "Open Now");
    info->OpenChest();
    Settle();
    // A box without opening time does not touch the slots: one piece is used directly and the
    // popup closes.
    EXPECT_EQ(Count("api/SlotUse"), 0u);
    const auto sent = Sent("api/UseItem");
    EXPECT_EQ(sent.at("itemType").as_string(), "Gift box");
    EXPECT_EQ(sent.at("count").as_int64(), 1);
    EXPECT_EQ(Find<PopupTreasureInfo>(), nullptr);
}

TEST_F(TreasureInfoTest, RewardsOfOneTypeShowOneIconFromTheSmallestToTheLargestAmount) {
    auto* info = OpenOne<PopupTreasureInfo>("PopupTreasureInfo");
    ASSERT_NE(info, nullptr);
    auto rewards = Read<std::vector<Kestrune::ResourceData>>(
        Join({R"({"Type":"Money","Amount":)" + Amount(1, 1, 3) + "}", R"({"Type":"Dust common","Amount":)" +
                                                                         Amount(10, 10, 10) + "}",
              R"({"Type":"Money","Amount":)" + Amount(2, 2, 5) + "}"}));
    // Money comes twice, up to 3 and up to 5, with 1 as the smallest amount. It becomes one icon,
    // "1 - 5", at the place of its first entry; Dust has equal bounds and shows a single number.
    info->AddReward(rewards, info->StaticRewardsContent.Get());
    std::vector<std::string> texts;
    for (auto* icon : info->StaticRewardsContent->GetComponentsInChildren<UI_ResourceIcon>())
        texts.push_back(icon->resource->type + " " + icon->indicator->ProgressText->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Money 1 - 5", "Dust common 10"}));
}

TEST_F(EconomyTest, OpeningBoxesFromTheInventorySendsThePickedCountOnceAndClosesOnSuccess) {
    SetPlayer(Join({Resource("Wooden chest", 5)}), "[]");
    auto* popup = OpenOne<PopupOpenBox>("PopupOpenBox");
    ASSERT_NE(popup, nullptr);
    popup->PopulateWithInfo(*Kestrune::Player::Instance().namedResources.Find("Wooden chest"), nullptr);
    EXPECT_EQ(popup->Rewards.size(), 2u);
    // Picks 3 of the 5 held. The press sends one request with a count of 3, not three requests.
    popup->Item->currentAmount->SetBaseValue(3);
    Answer("/api/UseItem", R"({"Success":"false","Error":"No."})");
    popup->OkButton->onClick.Invoke();
    Settle();
    // A refused opening keeps the popup, and its button works again for the second press below.
    ASSERT_NE(Find<PopupOpenBox>(), nullptr);
    EXPECT_EQ(Count("/api/UseItem"), 1u);
    EXPECT_EQ(Sent("/api/UseItem").at("count").as_int64(), 3);
    Answer("/api/UseItem", R"({"Success":"true"})");
    popup->OkButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(Find<PopupOpenBox>(), nullptr);
}

}  // namespace
}  // namespace economy_test
