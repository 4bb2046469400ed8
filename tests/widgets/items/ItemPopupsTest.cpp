// The use-or-buy item popup: what a fill offers (use or buy, the price and whether it can be
// paid), the request a press sends and how the answer ends it.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/PopupFullCardInfo.h"
#include "engine/log/Log.h"
#include "tests/widgets/items/ItemsFixture.h"

namespace items_test {
namespace {

// One row of the fill table: what the player holds, what the caller asks for and what the popup
// must then show and send. The fields action and sent differ where the popup turns the request
// into another one.
struct FillCase {
    std::string name;
    std::string item;
    int amount;
    std::optional<int> gems;  // none: the player holds no "Premium money" at all
    UseItemTypes action;
    UseItemTypes sent;
    std::optional<int> price;  // none: no price shown
    // In order: the button can be pressed, the item's counter is red, the price is red.
    bool useOn, counterRed, priceRed;
};

// Joins the popup fixture with the table, so each case runs on a freshly set up player and scene.
class ItemPopupFillTest : public ItemPopupTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ItemPopupFillTest, OffersUseOrBuyAtTheRoundedUpPrice) {
    const FillCase& c = GetParam();
    SetAmount(c.item, c.amount);
    // Removing the resource differs from setting it to 0: the popup then has no gems entry to look
    // up and must cope with that.
    if (c.gems) SetAmount("Premium money", *c.gems);
    else ThePlayer().namedResources.Erase("Premium money");
    PopupUseItem* popup = OpenUse(c.item, c.action);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->request()->useType, c.sent);
    EXPECT_EQ(popup->request()->itemType, c.item);
    EXPECT_EQ(popup->request()->count, 1);
    EXPECT_EQ(Shown(popup->BuyPrice.Get()), c.price.has_value());
    if (c.price) EXPECT_EQ(popup->BuyPrice->stat->EffectiveValue(), *c.price);
    // Price and label exclude each other, so exactly one of them is visible.
    EXPECT_EQ(Shown(popup->buttonText.Get()), !c.price.has_value()) << "the label gives way to the price";
    EXPECT_EQ(popup->UseButton->interactable, c.useOn);
    EXPECT_EQ(CounterRed(popup), c.counterRed);
    // Read even when the price is hidden; in that case it must not be red.
    EXPECT_EQ(Red(popup->BuyPrice->ProgressText.Get()), c.priceRed);
    EXPECT_EQ(Shown(popup->PS_StaminaBottle.Get()), c.item == "Endurance bottle");
    EXPECT_EQ(Shown(popup->PS_ManaBottle.Get()), c.item == "Fatigue bottle");
}

// A held bottle turns BUY_AND_USE into USE and shows no price. At a price of 5, 100 gems leave the
// button on, while 4 turn it off and make the price red. BUY stays BUY for a card already held,
// and its counter is not red because one is there. A player with no gems resource is treated like
// one who cannot pay. The last argument names each test after its case, so those names must be
// valid in test identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemPopupFillTest,
    ::testing::Values(
        FillCase{"OwnedBottleIsUsed", "Endurance bottle", 2, 100, UseItemTypes::BUY_AND_USE, UseItemTypes::USE,
                 std::nullopt, true, false, false},
        FillCase{"MissingBottleIsBoughtForTheCeiling", "Endurance bottle", 0, 100, UseItemTypes::BUY_AND_USE,
                 UseItemTypes::BUY_AND_USE, 5, true, true, false},
        FillCase{"TooFewGemsForIt", "Endurance bottle", 0, 4, UseItemTypes::BUY_AND_USE, UseItemTypes::BUY_AND_USE, 5,
                 false, true, true},
        FillCase{"OwnedCardBoughtAgain", "Card Other", 1, 200, UseItemTypes::BUY, UseItemTypes::BUY, 150, true, false,
                 false},
        FillCase{"NoGemsResourceAtAll", "Fatigue bottle", 0, std::nullopt, UseItemTypes::BUY_AND_USE,
                 UseItemTypes::BUY_AND_USE, 20, false, true, true}),
    [](const auto& info) { return info.param.name; });

// Follows a purchase from the press to the end: the button goes off, one request leaves, and the
// answer runs the after-use event, closes the popup and updates the player.
TEST_F(ItemPopupTest, UseSendsOnceThenClosesOnSuccessWithThePlayerRefreshed) {
    SetAmount("Endurance bottle", 0);
    // The answer carries 95 gems, the starting 100 less the price of 5. The player's count at the
    // end must match it.
    server.On(kUseItem, TestResponse::Json(Answer(true, 95, "Endurance bottle", 0)));
    PopupUseItem* popup = OpenUse("Endurance bottle", UseItemTypes::BUY_AND_USE);
    int afterUse = 0;
    popup->afterUseEvent.AddListener([&] { ++afterUse; });
    ASSERT_TRUE(ui.Click(popup->UseButton->gameObject()));
    // Checked before any frame runs, so the button must go off within the click itself.
    EXPECT_FALSE(popup->UseButton->interactable) << "no second request while the first runs";
    ASSERT_TRUE(StepUntilIdle());
    const auto sent = Sent(kUseItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("useType"), "BUY_AND_USE");
    EXPECT_EQ(sent[0].at("itemType"), "Endurance bottle");
    EXPECT_EQ(sent[0].at("count"), 1);
    EXPECT_EQ(sent[0].at("boxType"), 0);
    EXPECT_EQ(sent[0].at("$type"), "UseItemData");
    EXPECT_EQ(afterUse, 1);
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(PopupUseItem::PlayerGems(), 95);
}

// The refusal also carries a gem count of 0. The player must keep 100, so nothing from a refused
// answer may be taken over, and the button comes back on for another try.
TEST_F(ItemPopupTest, ARefusalKeepsThePopupOpenAndRunsNoAfterUseAction) {
    SetAmount("Endurance bottle", 0);
    server.On(kUseItem, TestResponse::Json(Answer(false, 0, "", 0)));
    PopupUseItem* popup = OpenUse("Endurance bottle", UseItemTypes::BUY_AND_USE);
    bool fought = false;
    popup->afterUseEvent.AddListener([&] { fought = true; });
    ASSERT_TRUE(ui.Click(popup->UseButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // One more frame, so that a delayed close or after-use action would show up in the checks
    // below.
    app.Step();
    EXPECT_FALSE(fought);
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_TRUE(popup->UseButton->interactable);
    EXPECT_EQ(PopupUseItem::PlayerGems(), 100);
}

// Buying from the card info goes through a second popup, which does the sending. The purchase must
// go out as BUY, not BUY_AND_USE.
TEST_F(ItemPopupTest, CardInfoBuySendsThePurchaseForGemsAndRefreshesThePlayer) {
    server.On(kUseItem, TestResponse::Json(Answer(true, 50, "Card Other", 0)));
    PopupFullCardInfo* info = OpenInfo(OfType(card_screens_test::kOther));  // 150 gems
    // The starting 100 gems would not pay for the card; 200 do, and 200 - 150 leaves the 50 in the
    // answer.
    SetAmount("Premium money", 200);
    ASSERT_TRUE(ui.Click(info->buyCardButton->gameObject()));
    // The purchase popup is not there right after the click, so the test waits for it before
    // pressing its button.
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupUseItem") != nullptr; }));
    app.Step();
    auto* buy = dynamic_cast<PopupUseItem*>(OpenPopup("PopupUseItem"));
    ASSERT_TRUE(ui.Click(buy->UseButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    const auto sent = Sent(kUseItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("useType"), "BUY");
    EXPECT_EQ(sent[0].at("itemType"), "Card Other");
    EXPECT_EQ(PopupUseItem::PlayerGems(), 50);
    EXPECT_TRUE(buy->IsClosed());
}

// Without static data there is no price and nothing to send: the button refuses the click, the log
// names the reason and the exit still works.
TEST_F(ItemPopupTest, AnItemTheStaticDataLacksIsLoggedAndLeavesOnlyTheWayOut) {
    // Must exist before the popup is filled, since that is when the message is written.
    engine::LogCapture log;
    PopupUseItem* popup = OpenUse([](PopupUseItem* p) {
        p->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>("Unknown bottle", 1, 0, 10, true), "Sure?",
                            "Drink", UseItemTypes::BUY_AND_USE);
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ui.Click(popup->UseButton->gameObject())) << "nothing to send";
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Sent(kUseItem).empty());
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("not among the static data") != std::string::npos; }));
    ASSERT_TRUE(ui.Click(popup->ExitButton->gameObject()));
    EXPECT_TRUE(popup->IsClosed());
}

TEST_F(ItemPopupTest, UnaffordablePurchaseSendsNothing) {
    // The bottle costs 20, so 3 gems are not enough.
    SetAmount("Premium money", 3);
    PopupUseItem* popup = OpenUse("Fatigue bottle", UseItemTypes::BUY_AND_USE);
    EXPECT_FALSE(ui.Click(popup->UseButton->gameObject()));
    // Invoking the event directly skips the button's interactable check, so the handler must
    // refuse the purchase by itself.
    popup->UseButton->onClick.Invoke();  // even a press that gets through
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Sent(kUseItem).empty());
}

// Here the caller sets the price and the item shown is the gems themselves. The popup compares the
// two and leaves the buying to its caller.
TEST_F(ItemPopupTest, CustomBuyShowsThePriceAgainstTheGemsAndSendsNothingItself) {
    struct Case {
        std::optional<int> gems;
        int price;
        bool useOn;
    };
    // 100 against 100 is enough and 99 is not, so the comparison includes equality. A missing
    // resource counts as 0, which still pays a price of 0.
    for (const Case& c : {Case{100, 100, true}, Case{99, 100, false}, Case{std::nullopt, 10, false},
                          Case{std::nullopt, 0, true}}) {
        // In the trace -1 marks a missing resource, to tell it from a count of 0.
        SCOPED_TRACE(std::to_string(c.gems.value_or(-1)) + " gems for " + std::to_string(c.price));
        if (c.gems) {
            // Puts the resource back if an earlier case removed it, so the cases do not depend on
            // their order.
            if (!ThePlayer().namedResources.Find("Premium money"))
                ThePlayer().namedResources.AppendUnique(
                    "Premium money", std::make_shared<Kestrune::ResourceRuntime>(Item("Premium money", ResourceType::CURRENCY)));
            SetAmount("Premium money", *c.gems);
        } else {
            ThePlayer().namedResources.Erase("Premium money");
        }
        PopupUseItem* popup = OpenUse([&c](PopupUseItem* p) { p->PopulateWithInfoForCustomBuy("Refresh?", c.price); });
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->Item);
        EXPECT_EQ(popup->Item->type, "Premium money");
        EXPECT_EQ(popup->Item->Amount(), c.gems.value_or(0)) << "no gems show as 0";
        EXPECT_EQ(popup->BuyPrice->stat->EffectiveValue(), c.price);
        EXPECT_EQ(popup->UseButton->interactable, c.useOn);
        EXPECT_EQ(CounterRed(popup), !c.useOn);
        // Pressed in every round, even when the button is off; the check after the loop covers all
        // these presses.
        popup->UseButton->onClick.Invoke();
        popup->Close();
        // Gives the closed popup time to go before the next round opens its own.
        app.Advance(1);
    }
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Sent(kUseItem).empty());
}

// The card's amount is 3 and the modifier of -2 previews it as 1. Confirming removes the modifier,
// so the card reads 3 again.
TEST_F(ItemPopupTest, CardConfirmationDropsThePreviewOfTheCardsAmount) {
    auto card = std::make_shared<Kestrune::ResourceRuntime>(Config().FindCardType(card_screens_test::kHero), 3);
    card->AmountStat()->AddModifier({-2, 0});
    PopupUseItem* popup = OpenUse([card](PopupUseItem* p) { p->PopulateWithCardInfo(card, "To the reserve?", "Move"); });
    EXPECT_EQ(popup->buttonText->text, "Move");
    ASSERT_TRUE(ui.Click(popup->UseButton->gameObject()));
    EXPECT_TRUE(card->AmountStat()->modifiers.empty());
    EXPECT_EQ(card->Amount(), 3);
    // Confirming does not close this popup; the exit button has to.
    ASSERT_TRUE(ui.Click(popup->ExitButton->gameObject()));
    EXPECT_TRUE(popup->IsClosed());
}

}  // namespace
}  // namespace items_test
